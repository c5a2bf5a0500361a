#pragma once

#include "lobby/social/records.h"

namespace koz {

class MainMenuOnline;
class Object;
class Social;

// Makes the rows of the friends panel and answers their buttons.
class FriendRows {
public:
    FriendRows(MainMenuOnline& menu, Social& social) : menu_(menu), social_(social) {}

    // Each shows `list` and adds one row to it.
    void AddRequest(Object& list, const MyFirebaseFriend& request);
    void AddFriend(Object& list, const Friend& person);

private:
    void Fill(Object& row, const QString& name, qint64 coins, const QString& id, const QString& picture);
    void Invite(const Friend& person, Object& button);
    void ToggleActions(Object& row, const QString& other);
    void AddActions(Object& row, const QString& other);

    MainMenuOnline& menu_;
    Social& social_;
};

}  // namespace koz
