#pragma once

#include <QString>

// What an online table needs of the friends. Components implement these, and the table finds them with
// `Engine::FindComponent`.
namespace koz {

// The list from which friends are invited. Its button "FriendListBoxClose" must exist when the table starts.
class FriendListOpener {
public:
    virtual void GetFriendsPlayingThisGame() = 0;

protected:
    ~FriendListOpener() = default;
};

// Sends a friend request and answers through `UIManagerOnline::ErrorInUserMenu`.
class FriendRequester {
public:
    // The first three describe the other player, as that player wrote them. `own_picture` is the sender's.
    virtual void WriteNewFriend(const QString& user_id, const QString& name, const QString& database_id,
                                const QString& own_picture) = 0;

protected:
    ~FriendRequester() = default;
};

}  // namespace koz
