/*
 * Listens to the signed-in player's friend requests, unread count and invitations, and passes each
 * record to the member that deals with it. AttachListeners fills listeners_ at one end of a
 * session and RemoveAllListenerFirebase empties it at the other, along with the waiting pop-ups
 * and the count.
 */
#include "lobby/social/social.h"

#include "engine/engine.h"
#include "online_table/ui_manager_online.h"
#include "services/db_paths.h"
#include "services/gateway.h"

namespace koz {
namespace {

constexpr auto kUnreadCount = "unread_count";  // The server keeps it among a player's requests.

}  // namespace

void Social::AttachListeners(const QString& user_id, qint64 since) {
    const DatabaseReference requests = Gateway.Db().Reference(db::kFriendRequests).Child(user_id);
    const DatabaseReference invitations = Gateway.Db().Reference(db::kInvitations).Child(user_id);
    // Children that already exist are reported as added too, so without the start at `since` old
    // records would pop up again.
    const auto recent = [since](const DatabaseReference& list) {
        return list.OrderByChild(request_key::kCreatedAt).StartAt(since);
    };
    const auto on_request = [this](const Snapshot& record) { Friends.HandleChildAddedFriend(record); };
    const auto on_count = [this](const Snapshot& count) { FriendRequestCountListener(count); };
    const auto on_invitation = [this](const Snapshot& record) { Invites.HandleChildAddedInvite(record); };
    // Of several requests since then just the newest is announced, but every invitation is.
    // Invitations are also watched for changes, because inviting the same player again overwrites
    // the earlier record.
    listeners_ = {recent(requests).LimitToLast(1).OnChildAdded(this, on_request),
                  requests.Child(kUnreadCount).OnValue(this, on_count),
                  recent(invitations).OnChildAdded(this, on_invitation),
                  recent(invitations).OnChildChanged(this, on_invitation)};
}

// Whoever signs in next must see nothing of this player's.
void Social::RemoveAllListenerFirebase() {
    for (DatabaseListener& listener : std::exchange(listeners_, {})) listener.Remove();
    PopUps.Clear();
    // An empty snapshot counts as a missing number, so this sets the count to 0 and tells whoever
    // displays it. SignedOut comes last and finds everything already reset.
    FriendRequestCountListener({});
    SignedOut.Emit();
}

void Social::FriendRequestCountListener(const Snapshot& count) {
    bool readable = true;
    const int number = count.Exists() ? count.Text().toInt(&readable) : 0;
    // A text that is no number leaves the old count standing. A missing count means 0, and a
    // negative one is raised to 0.
    if (!readable) return;
    UnReadFriendRequest = std::max(number, 0);
    UnreadCountChanged.Emit();
}

void Social::WriteNewFriend(const QString& user_id, const QString& database_id) {
    auto* panels = GetEngine().FindComponent<UIManagerOnline>();
    Friends.WriteNewFriend(user_id, database_id).Then(panels, [panels](const Result<QString>& answer) {
        panels->ErrorInUserMenu(answer.value);
    });
}

}  // namespace koz
