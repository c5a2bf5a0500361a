/*
 * Converts friend requests, friend-list entries and invitations between database records and
 * structs, and words an invitation for display. Both directions share the key names above the
 * functions, so a changed key affects what is written as well as what is understood. Reading
 * checks each number against its range before it becomes an enum or an index, and a record that
 * fails yields nothing, while a faulty entry in a friend list is merely skipped. The texts of an
 * invitation rely on those checks, because they look names up by number.
 */
#include "lobby/social/records.h"

#include <QHash>
#include <array>
#include <limits>

#include "core/coin_text.h"
#include "platform/database.h"
#include "services/db_paths.h"

namespace koz {
namespace {

constexpr auto kSenderId = "fcb_id";

namespace friend_key {
constexpr auto kId = "friendid";
constexpr auto kName = "friendname";
constexpr auto kBan = "ban";
}  // namespace friend_key

namespace invite_key {
constexpr auto kRoom = "roomname";
constexpr auto kAward = "roomcoin";
constexpr auto kSenderName = "sendername";
constexpr auto kGameType = "gametype";
constexpr auto kSenderId = "senderfcbid";
constexpr auto kSenderKey = "senderfirid";
constexpr auto kHands = "handcount";
constexpr auto kTrumpRule = "trumptype";
constexpr auto kSideCount = "maxsidecount";
}  // namespace invite_key

// Indexed by the number of the variant, which the sender writes as a plain int. The order must
// follow the enum, and Read refuses a number that has no name here: 4 reads "İhale", 5 is refused.
constexpr std::array kGameTypeNames{"Koz Maça", "Koz Maça", "Esli", "Gömmeli", "İhale"};
// Indexed by trumptype. The size of the array is also the limit in MyInvites::Read.
constexpr std::array kTrumpRuleNames{"Koz Kesmeli", "A-K-Q Olmalı", "Herkes"};

// From 0 up to, but not including, `limit`.
std::optional<int> ReadCount(const Snapshot& node, qint64 limit = std::numeric_limits<int>::max() + 1LL) {
    const auto number = node.Integer();
    // The check comes before the cast, so nothing is cut off: with the default limit 2147483647
    // passes and 2147483648 is refused. The 1LL makes that limit a 64-bit sum, as an int would
    // overflow.
    if (!number || *number < 0 || *number >= limit) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

std::optional<MyFirebaseFriend> MyFirebaseFriend::Read(const Snapshot& record) {
    const auto coin = record.Child(user_key::kCoin).Integer();
    // The limit of 2 lets through just 0 and 1, the two values of RequestState.
    const auto state = ReadCount(record.Child(request_key::kIsAccepted), 2);
    const QString sender = record.Child(request_key::kSender).Text();
    // The sender's key must be valid because it serves as part of a path when the request is
    // answered. The name and the id need only be present, and the read mark and the picture may be
    // missing.
    if (!coin || !state || !Database::IsValidKey(sender) || !record.HasChild(user_key::kName) ||
        !record.HasChild(kSenderId))
        return std::nullopt;
    return MyFirebaseFriend{.fcb_id = record.Child(kSenderId).Text(),
                            .name = record.Child(user_key::kName).Text(),
                            .isread = record.Child(request_key::kIsRead).Value().toBool(),
                            .coin = *coin,
                            .isaccepted = static_cast<RequestState>(*state),
                            .lkey = sender,
                            .IMG = record.Child(user_key::kPicture).Text()};
}

// The coins are written as text, and Read gets them back through Integer(). The listeners in
// Social order the requests by the creation time and start from a given moment, so a request needs
// the stamp to be heard of.
QJsonObject MyFirebaseFriend::ToDictionary() const {
    return {{kSenderId, fcb_id},
            {user_key::kName, name},
            {request_key::kIsRead, isread},
            {user_key::kCoin, QString::number(coin)},
            {request_key::kIsAccepted, static_cast<int>(isaccepted)},
            {request_key::kSender, lkey},
            {request_key::kCreatedAt, Database::ServerTimestamp()},
            {user_key::kPicture, IMG}};
}

QJsonObject MyFirebaseFriend::ToRequest(qint64 order) const {
    QJsonObject record = ToDictionary();
    // State, read mark and order share one text, so a single key can sort by all three: a pending,
    // unread request with order 17 gives "0 False 17", and once read it would be "0 True 17".
    record[request_key::kPendingOrder] =
        QString("%1 %2 %3").arg(static_cast<int>(isaccepted)).arg(isread ? "True" : "False").arg(order);
    return record;
}

// The sender's database key is not among the fields, since ReadList takes it from the key under
// which the entry stands.
QJsonObject MyFirebaseFriend::ToFriendEntry() const {
    return {{friend_key::kId, fcb_id},
            {friend_key::kName, name},
            {user_key::kPicture, IMG},
            {friend_key::kBan, 0}};
}

// Entries with the same id are merged: the first one settles the place and the name, and each
// later one replaces the key and the picture. Entries a, b and c with the ids 7, 9 and 7 give two
// friends, the first with a's name but c's key and picture.
std::vector<Friend> Friend::ReadList(const Snapshot& list) {
    std::vector<Friend> friends;
    QHash<QString, size_t> place_of;
    for (const Snapshot& entry : list.Children()) {
        if (!entry.HasChild(friend_key::kId) || !entry.HasChild(friend_key::kName) ||
            entry.Key().trimmed().isEmpty())
            continue;
        const QString id = entry.Child(friend_key::kId).Text();
        if (!place_of.contains(id)) {
            // The size before the push is the index of the new friend. An index stays right when
            // the vector grows, where a pointer would not.
            place_of[id] = friends.size();
            friends.push_back({id, {}, entry.Child(friend_key::kName).Text(), {}});
        }
        Friend& known = friends[place_of[id]];
        known.key = entry.Key();
        known.picture = entry.Child(user_key::kPicture).Text();
    }
    return friends;
}

// The name from the friend list stays if the record has no short name. Coins and online state are
// always replaced, so an empty record leaves the coins unknown and the friend offline.
void Friend::TakePresence(const Snapshot& record) {
    if (record.HasChild(user_key::kShortName)) name = record.Child(user_key::kShortName).Text();
    coins = record.Child(user_key::kCoin).Integer();
    online = record.Child(user_key::kStatus).Text() == presence::kOnline;
}

std::optional<MyInvites> MyInvites::Read(const Snapshot& record) {
    const QString room = record.Child(invite_key::kRoom).Text();
    const auto award = ReadCount(record.Child(invite_key::kAward));
    const auto game_type = ReadCount(record.Child(invite_key::kGameType), kGameTypeNames.size());
    const auto hands = ReadCount(record.Child(invite_key::kHands));
    const auto trump_rule = ReadCount(record.Child(invite_key::kTrumpRule), kTrumpRuleNames.size());
    // Kept as a node, because a missing or blank side count is fine and means none, while a text
    // that is no valid count, such as "-1", refuses the whole invitation.
    const Snapshot side = record.Child(invite_key::kSideCount);
    const auto side_count = ReadCount(side);
    if (room.isEmpty() || !award || !game_type || !hands || !trump_rule ||
        !record.HasChild(invite_key::kSenderName) || (!side_count && !side.Text().trimmed().isEmpty()))
        return std::nullopt;
    return MyInvites{.roomname = room,
                     .roomcoin = *award,
                     .sendername = record.Child(invite_key::kSenderName).Text(),
                     .gametype = *game_type,
                     .senderfcbid = record.Child(invite_key::kSenderId).Text(),
                     .senderfirid = record.Child(invite_key::kSenderKey).Text(),
                     .handcount = *hands,
                     .trumptype = *trump_rule,
                     .maxsidecount = side_count,
                     .IMG = record.Child(user_key::kPicture).Text()};
}

// Numbers go out as text. An absent side count becomes an empty text, which Read takes as absent
// again.
QJsonObject MyInvites::ToDictionary() const {
    return {{invite_key::kRoom, roomname},
            {invite_key::kAward, QString::number(roomcoin)},
            {invite_key::kSenderName, sendername},
            {invite_key::kGameType, QString::number(gametype)},
            {invite_key::kSenderId, senderfcbid},
            {invite_key::kSenderKey, senderfirid},
            {invite_key::kHands, QString::number(handcount)},
            {invite_key::kTrumpRule, QString::number(trumptype)},
            {request_key::kCreatedAt, Database::ServerTimestamp()},
            {invite_key::kSideCount, maxsidecount ? QString::number(*maxsidecount) : ""},
            {user_key::kPicture, IMG}};
}

QString MyInvites::Stakes() const {
    // at() throws for a number outside the table, so gametype must be in range, as it is in
    // whatever Read returns.
    return QString("%1 - %2").arg(kGameTypeNames.at(gametype), FormatCoins(roomcoin));
}

// Seven hands, trump rule 0 and a side count of 2 give "7 EL - Koz Kesmeli - Yan +2".
QString MyInvites::Terms() const {
    const QString terms = QString("%1 EL - %2").arg(handcount).arg(kTrumpRuleNames.at(trumptype));
    return maxsidecount ? terms + " - Yan +" + QString::number(*maxsidecount) : terms;
}

}  // namespace koz
