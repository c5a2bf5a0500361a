/*
 * Keeps friend requests, friendships and blocks in the database, with records filed under each
 * player's key. WriteNewFriend first looks for a request from the other player: if one is pending
 * it is accepted, and if there is none a new one is written to the other's list.
 * HandleChildAddedFriend turns incoming records into pop-ups, and the one for a request leads back
 * to AcceptFriend. WhoIsaw links the two: it remembers what was shown or accepted here, so that
 * repeats are passed over.
 */
#include "lobby/social/friendships.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "lobby/social/pop_up_queue.h"
#include "online_table/player_facts.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "session/room_schema.h"

namespace koz {
namespace {

QString Good(const QString& text) { return "<color=green>" + text + "</color>"; }
QString Bad(const QString& text) { return "<color=red>" + text + "</color>"; }

QString OutcomeOfRequest(const Result<>& written) {
    if (written.Ok()) return Good("Arkadaşlık İsteği Gönderildi!");
    if (written.IsCanceled()) return Bad("İptal edildi!");
    const QString& code = written.failure->code;
    // A pending request may not be written over. A player who is blocked hears the same.
    if (code == database_error::kPermissionDenied) return Bad("Arkadaşlık isteğiniz beklemede!");
    if (code == database_error::kUnavailable || code == database_error::kUnconfirmed)
        return Bad("Üzgünüz işlem gerçekleşmedi");
    return Bad("Tekrar istek gönderemezsiniz!!");
}

// Marks a request that this player accepted, whose record then changes to accepted and could
// otherwise be announced as the other player's doing.
QString AcceptedHereMark(const QString& other) { return other + "_1"; }

}  // namespace

const QString& Friendships::Own() const { return gateway_.ListenerUserKey; }

DatabaseReference Friendships::OwnRequests() const {
    return gateway_.Db().Reference(db::kFriendRequests).Child(Own());
}

// A notice of acceptance is written as already read, so ReadRequests(false) does not return it; a
// pending request starts unread.
MyFirebaseFriend Friendships::OwnRecord(RequestState state) const {
    const RoomPlayer& me = gateway_.Rooms().LocalPlayer();
    return {.fcb_id = Own(),
            .name = me.nickname,
            .isread = state == RequestState::Accepted,
            .coin = gateway_.Statics().Coin,
            .isaccepted = state,
            .lkey = Own(),
            .IMG = ReadText(me.properties, player_key::kPicture)};
}

bool Friendships::MayHaveFriends() const {
    return gateway_.GetPlatform().Facebook.IsLoggedIn() || HasGoogleOrApple(gateway_.Rooms().LocalPlayer());
}

// Gives back a task at once; each path resolves it once, with text ready to show, either here or
// when the database answers.
Task<QString> Friendships::WriteNewFriend(const QString& user_id, const QString& other) {
    const Task<QString> answer;
    if (!Database::IsValidKey(other)) {
        answer.Resolve(Bad("Eski versiyonla oynayan oyuncu arkadaş olarak eklenemez!"));
    } else if (!MayHaveFriends() && ProviderOf(gateway_.Rooms().LocalPlayer())) {
        answer.Resolve(Bad("Misafirler Arkadaş Ekleyemezler!"));
    } else {
        // Looks in this player's own list for a request from the other, because asking someone who
        // has already asked means accepting.
        const auto theirs = OwnRequests().OrderByChild(request_key::kSender).EqualTo(other).LimitToLast(1);
        theirs.GetValue().Then(&gateway_, [this, user_id, other, answer](const Result<Snapshot>& read) {
            if (read.IsFaulted()) return answer.Resolve("Üzgünüz işlem gerçekleşmedi!");
            if (read.IsCanceled()) return answer.Resolve(Bad("Bilinmeyen bir nedenden dolayı başarısız!"));
            if (read.value.ChildrenCount() == 0) return SendRequest(other, answer);
            answer.Resolve(AnswerTheirs(read.value.Children().front(), user_id));
        });
    }
    return answer;
}

void Friendships::SendRequest(const QString& other, const Task<QString>& answer) {
    // Adds the running clock to the login time, as 1000 and 250.7 give 1250, so later requests of
    // a session sort after earlier ones.
    const qint64 order = gateway_.LastLoginTime + static_cast<qint64>(gateway_.GetEngine().RealTime());
    // The sender's key names the record, so there is at most one request for each pair and
    // direction.
    gateway_.Db()
        .Reference(db::kFriendRequests)
        .Child(other)
        .Child(Own())
        .SetValue(OwnRecord(RequestState::Pending).ToRequest(order))
        .Then(&gateway_, [answer](const Result<>& written) { answer.Resolve(OutcomeOfRequest(written)); });
}

QString Friendships::AnswerTheirs(const Snapshot& record, const QString& user_id) {
    auto request = MyFirebaseFriend::Read(record);
    // A request that is no longer pending was answered before and is not accepted again.
    if (!request || request->isaccepted != RequestState::Pending) return Bad("Tekrar istek gönderemezsiniz.");
    request->fcb_id = user_id;
    AcceptFriend(*request);
    return Good("Karşılıklı arkadaş olarak ekleme. Otomatik kabul edildi!");
}

void Friendships::AcceptFriend(const MyFirebaseFriend& request) {
    const QString& other = request.lkey;
    if (!Database::IsValidKey(other)) return;
    // Set before the write, since the change may come back to HandleChildAddedFriend before the
    // update is confirmed.
    WhoIsaw.insert(AcceptedHereMark(other));

    const MyFirebaseFriend notice = OwnRecord(RequestState::Accepted);
    const QString received = db::Path(db::kFriendRequests, Own(), other);
    // All six paths are written in one update, so neither player ends up with half a friendship.
    // Null removes the pending order, which takes the request out of ReadRequests(true), while the
    // record itself stays as accepted.
    const QJsonObject update{
        {db::Path(db::kFriendRequests, other, Own()), notice.ToDictionary()},
        {db::Path(received, request_key::kIsRead), true},
        {db::Path(received, request_key::kIsAccepted), static_cast<int>(RequestState::Accepted)},
        {db::Path(received, request_key::kPendingOrder), QJsonValue::Null},
        {db::Path(db::kFriends, Own(), other), request.ToFriendEntry()},
        {db::Path(db::kFriends, other, Own()), notice.ToFriendEntry()}};
    gateway_.Db().Root().UpdateChildren(update).Then(&gateway_, [this, request](const Result<>& written) {
        if (written.Ok()) pop_ups_.ShowFriendPanelAccept(request);
    });
}

void Friendships::DeleteFriendRequest(const QString& other) { OwnRequests().Child(other).RemoveValue(); }

void Friendships::MarkRead(const QString& other) {
    OwnRequests().Child(other).Child(request_key::kIsRead).SetValue(true);
}

void Friendships::Part(const QString& other, bool block) {
    if (!Database::IsValidKey(other)) return;
    // Null deletes: requests and friendships go in both directions, and a block adds its own entry
    // in the same update.
    QJsonObject update;
    for (const auto* list : {db::kFriendRequests, db::kFriends}) {
        update[db::Path(list, Own(), other)] = QJsonValue::Null;
        update[db::Path(list, other, Own())] = QJsonValue::Null;
    }
    if (block) update[db::Path(db::kBlocked, Own(), other)] = true;
    gateway_.Db().Root().UpdateChildren(update);
}

Task<Snapshot> Friendships::ReadFriends() const {
    return gateway_.Db().Reference(db::kFriends).Child(Own()).GetValue();
}

Task<Snapshot> Friendships::ReadPresence(const QString& other) const {
    return gateway_.Db().Reference(db::kPresence).Child(other).GetValue();
}

// Texts sort after every number, so "from 0" is each request that still has its place in the order.
Task<Snapshot> Friendships::ReadRequests(bool all) const {
    return all ? OwnRequests().OrderByChild(request_key::kPendingOrder).StartAt(0).GetValue()
               : OwnRequests().OrderByChild(request_key::kIsRead).EqualTo(false).GetValue();
}

void Friendships::HandleChildAddedFriend(const Snapshot& record) {
    auto request = MyFirebaseFriend::Read(record);
    if (!request) return;
    // The record's key is the sender's key and replaces whatever lkey the record itself gives.
    request->lkey = record.Key();

    const bool accepted = request->isaccepted == RequestState::Accepted;
    // Key, creation time and state make the mark, such as k7, 500 and 1 giving k7500_1. A record
    // delivered again is passed over, but one with a new creation time or state gets a mark of its
    // own.
    const QString mark = record.Key() + record.Child(request_key::kCreatedAt).Text() + '_' +
                         record.Child(request_key::kIsAccepted).Text();
    if (WhoIsaw.contains(mark) || (accepted && WhoIsaw.contains(AcceptedHereMark(record.Key())))) return;
    WhoIsaw.insert(mark);

    if (accepted) return pop_ups_.ShowFriendPanelAccept(*request);
    pop_ups_.ShowFriendPanel(*request, [this, request] { AcceptFriend(*request); });
}

}  // namespace koz
