#pragma once

#include <QJsonObject>
#include <optional>
#include <vector>

#include "platform/database_snapshot.h"

// What players leave for each other in the database. Another player wrote whatever is read here, so a reader
// answers nothing for a record that lacks what is needed to show it or to act on it.
namespace koz {

namespace request_key {
constexpr auto kIsRead = "isread";
constexpr auto kIsAccepted = "isaccepted";
constexpr auto kSender = "lkey";
constexpr auto kPendingOrder = "orderquery";  // Present only while the request is pending.
constexpr auto kCreatedAt = "created_at";     // An invitation has it too.
}  // namespace request_key

enum class RequestState { Pending = 0, Accepted = 1 };

// friendlistrequest/<to>/<from>: a friend request, or the notice that one was accepted.
struct MyFirebaseFriend {
    QString fcb_id;  // The sender's id on the room service.
    QString name;
    bool isread = false;
    qint64 coin = 0;
    RequestState isaccepted = RequestState::Pending;
    QString lkey;  // The sender's key in the database.
    QString IMG;

    static std::optional<MyFirebaseFriend> Read(const Snapshot& record);
    // Stamped with the server's time.
    QJsonObject ToDictionary() const;
    // The same with its place among the pending requests.
    QJsonObject ToRequest(qint64 order) const;
    // The sender as an entry of a friend list.
    QJsonObject ToFriendEntry() const;
};

// An entry of friendlist/<owner>, and what the friend's presence record adds to it.
struct Friend {
    QString id;
    QString key;
    QString name;
    QString picture;
    std::optional<qint64> coins{};
    bool online = false;

    // One for each id.
    static std::vector<Friend> ReadList(const Snapshot& list);
    void TakePresence(const Snapshot& record);
};

// invites/<to>/<from>: an invitation to the sender's room.
struct MyInvites {
    QString roomname;
    int roomcoin = 0;  // The award.
    QString sendername;
    int gametype = 0;
    QString senderfcbid;
    QString senderfirid;
    int handcount = 0;
    int trumptype = 0;
    std::optional<int> maxsidecount;  // "KozMaca" only.
    QString IMG;

    static std::optional<MyInvites> Read(const Snapshot& record);
    // Stamped with the server's time.
    QJsonObject ToDictionary() const;

    QString Stakes() const;  // "İhale - 1.600"
    QString Terms() const;   // "7 EL - Koz Kesmeli"
};

}  // namespace koz
