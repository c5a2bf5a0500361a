#pragma once

#include "engine/component.h"
#include "lobby/social/friend_rows.h"
#include "online_table/table_friends.h"

namespace koz {

// The drawer with the player's friends and friend requests, beside the menu of every online scene. The lobby
// opens it on the requests and a table on the friends; its bar's button fetches the others.
// Rows are made and destroyed a few in each frame, so that a long list drops none.
class FriendsPanel : public Component, public FriendListOpener {
public:
    FriendsPanel(Object& object, MainMenuOnline& menu, Social& social);

    void GetFriendsAndRequest();
    void GetFriendsPlayingThisGame() override;
    void HideFriendList();

private:
    void Start() override;
    void UpdateFriendRequestCounter();
    void Open();
    void SetBar(const QString& caption, std::function<void()> action);
    void OfferUnreadRequests();
    void Replace(RoutineHandle& work, Routine routine);
    Routine ShowMyFacebookFriend();
    Routine GetMyFriendsOnline(std::vector<Friend> friends);
    Routine ShowFriendRequestList(bool all);

    MainMenuOnline& menu_;
    Social& social_;
    FriendRows rows_;
    Object& box_;
    Object& online_;
    Object& offline_;
    Object& requests_;
    Object& loading_;
    Object& bar_;
    bool IsActiveFriendList = false;
    // Whatever fills or empties each kind of list. Replacing it drops the answers that it waited for.
    RoutineHandle friends_work_;
    RoutineHandle requests_work_;
};

}  // namespace koz
