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
    // Both are the other player's, and `database_id` is as that player wrote it.
    virtual void WriteNewFriend(const QString& user_id, const QString& database_id) = 0;

protected:
    ~FriendRequester() = default;
};

}  // namespace koz
