#pragma once

#include <QSet>

#include "engine/task.h"
#include "lobby/social/records.h"

namespace koz {

class DatabaseReference;
class MyFireBaseAction;
class PopUpQueue;

// The signed-in player's friends, friend requests and blocks in the database. `other` is a player's key
// there; unless it is one valid key, nothing is written.
class Friendships {
public:
    Friendships(MyFireBaseAction& gateway, PopUpQueue& pop_ups) : gateway_(gateway), pop_ups_(pop_ups) {}

    // A Facebook, Google or Apple player; not a guest.
    bool MayHaveFriends() const;

    // Sends a request, or accepts the other's if that came first. Gives what to tell the player, as mark-up.
    Task<QString> WriteNewFriend(const QString& user_id, const QString& other);
    void AcceptFriend(const MyFirebaseFriend& request);
    void DeleteFriendRequest(const QString& other);
    void BlockFriend(const QString& other) { Part(other, true); }
    void UnFriend(const QString& other) { Part(other, false); }
    void MarkRead(const QString& other);

    Task<Snapshot> ReadFriends() const;
    Task<Snapshot> ReadPresence(const QString& other) const;
    // All that are pending, or the unread ones.
    Task<Snapshot> ReadRequests(bool all) const;

    // A request, or the notice of an acceptance, has arrived.
    void HandleChildAddedFriend(const Snapshot& record);

private:
    const QString& Own() const;
    DatabaseReference OwnRequests() const;
    MyFirebaseFriend OwnRecord(RequestState state) const;
    void SendRequest(const QString& other, const Task<QString>& answer);
    QString AnswerTheirs(const Snapshot& record, const QString& user_id);
    void Part(const QString& other, bool block);

    MyFireBaseAction& gateway_;
    PopUpQueue& pop_ups_;
    QSet<QString> WhoIsaw;  // The notifications that need no pop-up any more.
};

}  // namespace koz
