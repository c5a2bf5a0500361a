/*
 * Judges writes to the friend lists and works out the unread counts that go with them. A rule
 * first finds the other player of the pair, then weighs the node as it will be after the write,
 * often against what was there before. Steps that span several nodes also look at the pair's other
 * entries, so they pass only when one write makes all the changes together. Nothing is kept
 * between calls; all input comes from the `Access`.
 */
#include "server/store/friend_rules.h"

#include "server/store/json_nodes.h"

namespace koz::server {

namespace json = boost::json;
using namespace social_list;

namespace {

constexpr auto kUnreadCount = "unread_count";
constexpr auto kIsRead = "isread";
constexpr auto kIsAccepted = "isaccepted";
constexpr auto kPendingOrder = "orderquery";
constexpr auto kCreatedAt = "created_at";
constexpr int kPending = 0;
constexpr int kAccepted = 1;

constexpr std::string_view kRequestFields[] = {"fcb_id", "name",     kIsRead,       "coin", kIsAccepted,
                                               "lkey",   kCreatedAt, kPendingOrder, "IMG"};
constexpr std::string_view kFriendFields[] = {"friendid", "friendname", "IMG", "ban"};
constexpr std::string_view kInviteFields[] = {"roomname",    "roomcoin",     "sendername", "gametype",
                                              "senderfcbid", "senderfirid",  "handcount",  "trumptype",
                                              kCreatedAt,    "maxsidecount", "IMG"};

// No field is required, but each one present must be listed and hold a plain value, so nothing
// nested gets in.
bool IsRecordOf(const json::value& record, std::span<const std::string_view> fields) {
    return record.is_object() && std::ranges::all_of(record.get_object(), [fields](const auto& field) {
               return field.value().is_primitive() &&
                      std::ranges::count(fields, std::string_view(field.key())) > 0;
           });
}

// The record names its true sender and carries the server's time.
bool IsSentNow(const Access& access, const json::value& record, const std::string& sender_field) {
    // The time must match exactly, which a writer achieves with a server timestamp, given that the
    // changes were parsed with the same `now`.
    return NodeAt(record, sender_field) == json::string(access.actor.user_id) &&
           NodeAt(record, kCreatedAt) == access.now;
}

// The other player of the pair that the node is about, when the actor is one of them.
std::optional<std::string> OtherPlayer(const Access& access) {
    const std::string& me = access.actor.user_id;
    const std::string& owner = access.node[1];
    const std::string& entry = access.node[2];
    // Exactly one of the two keys must be the actor: neither means an outsider, both a player
    // paired with himself. The counter sits among the entries but is no player.
    if ((me == owner) == (me == entry) || owner == kUnreadCount || entry == kUnreadCount) return std::nullopt;
    return me == owner ? entry : owner;
}

// How many of the pair's two entries in `list` exist after the write.
int EntriesAfter(const Access& access, const char* list, const std::string& other) {
    const std::string& me = access.actor.user_id;
    return !access.After({list, me, other}).is_null() + !access.After({list, other, me}).is_null();
}

// True only for the write that turns the actor's own request entry from 0 to 1, and only if both
// friendship entries exist afterwards.
bool Accepts(const Access& access, const std::string& other) {
    const Path state = {kRequests, access.actor.user_id, other, kIsAccepted};
    return access.Before(state) == kPending && access.After(state) == kAccepted &&
           EntriesAfter(access, kFriends, other) == 2;
}

// Ending things must clear all four entries of the pair, so that no half of a request or
// friendship stays behind.
bool PartsWith(const Access& access, const std::string& other) {
    return EntriesAfter(access, kRequests, other) == 0 && EntriesAfter(access, kFriends, other) == 0;
}

bool ReceiverStep(const Access& access, const std::string& sender) {
    const json::value after = access.After(access.node);
    // The receiver may remove the entry alone, whereas the sender's removal has to pass
    // `PartsWith`.
    if (after.is_null()) return true;
    json::value allowed = access.Before(access.node);
    if (!allowed.is_object()) return false;
    // Builds the one record that the receiver may leave and compares it whole, so a change to any
    // other field is refused. Accepting {"isread": false, "isaccepted": 0, "orderquery": 1} must
    // leave {"isread": true, "isaccepted": 1}.
    json::object& request = allowed.get_object();
    request[kIsRead] = true;
    if (Accepts(access, sender)) {
        request[kIsAccepted] = kAccepted;
        request.erase(kPendingOrder);
    }
    return after == allowed;
}

bool SenderStep(const Access& access, const std::string& receiver) {
    const json::value after = access.After(access.node);
    if (after.is_null()) return PartsWith(access, receiver);
    if (!IsRecordOf(after, kRequestFields) || !IsSentNow(access, after, "lkey")) return false;
    // Whoever accepts leaves a notice in the other's list.
    if (NodeAt(after, kIsAccepted) == kAccepted) return Accepts(access, receiver);
    // A new request starts unread and pending, may not replace an existing entry, and is refused
    // while the receiver blocks the actor.
    return NodeAt(after, kIsAccepted) == kPending && NodeAt(after, kIsRead) == false &&
           access.Before(access.node).is_null() &&
           access.Before({kBlocked, receiver, access.actor.user_id}).is_null();
}

// A missing field reads as null, which is not false, so such an entry counts as read.
int IsUnread(const json::value& request) { return NodeAt(request, kIsRead) == false; }

}  // namespace

bool FriendRequestStep(const Access& access) {
    const auto other = OtherPlayer(access);
    // The list's owner is the receiver: at friendlistrequest/B/A, B takes the receiver's step and
    // A the sender's.
    return other && (access.node[1] == *other ? SenderStep(access, *other) : ReceiverStep(access, *other));
}

bool FriendshipStep(const Access& access) {
    const auto other = OtherPlayer(access);
    if (!other) return false;
    const json::value after = access.After(access.node);
    return after.is_null() ? PartsWith(access, *other)
                           : IsRecordOf(after, kFriendFields) && Accepts(access, *other);
}

bool Blocking(const Access& access) {
    const auto other = OtherPlayer(access);
    // An empty optional equals no string, so this admits only the list's owner. Since the value
    // must end up true, removing a block is refused.
    return other == access.node[2] && access.After(access.node) == true && PartsWith(access, *other);
}

bool InvitationFromFriend(const Access& access) {
    const auto other = OtherPlayer(access);
    // The mirror case of blocking: the actor must be the entry, writing into the other player's
    // list.
    if (other != access.node[1]) return false;
    const json::value invitation = access.After(access.node);
    return IsRecordOf(invitation, kInviteFields) && IsSentNow(access, invitation, "senderfirid") &&
           !access.Before({kFriends, *other, access.actor.user_id}).is_null();
}

// Must run before the write is applied, because `Before` has to give the old state. A list written
// whole is counted afresh; single requests adjust the stored count.
Changes UnreadCountsAfter(const Access& access) {
    std::map<std::string, std::int64_t> counts;
    // A set, since one write may change several fields of the same request, which must count once.
    std::set<Path> requests;
    for (const auto& [path, value] : access.changes) {
        if (path.size() < 2 || path[0] != kRequests) continue;
        if (path.size() > 2) {
            if (path[2] != kUnreadCount) requests.insert({path[0], path[1], path[2]});
        } else if (value.is_object()) {
            // The counter itself may be among these values; it has no `isread` and adds 0.
            for (const auto& request : value.get_object()) counts[path[1]] += IsUnread(request.value());
        }
    }
    for (const Path& request : requests) {
        const int change = IsUnread(access.After(request)) - IsUnread(access.Before(request));
        if (change == 0) continue;
        const std::int64_t stored = IntegerOf(access.Before({kRequests, request[1], kUnreadCount}));
        // The stored count is the start only for an owner's first request; later ones add to it.
        // With 3 stored, reading two requests gives 3 - 1 - 1 = 1.
        counts.try_emplace(request[1], stored).first->second += change;
    }

    Changes changes;
    for (const auto& [owner, count] : counts) {
        // Null removes the counter, so a count of zero is not stored.
        changes[{kRequests, owner, kUnreadCount}] = count > 0 ? json::value(count) : json::value();
    }
    return changes;
}

}  // namespace koz::server
