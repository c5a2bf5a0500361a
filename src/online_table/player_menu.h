#pragma once

#include "platform/room_types.h"

namespace koz {

class GameControllerOnline;
class MyServer;
class Object;

// The card that a tap on a seat opens: who sits there, and buttons to block, report, remove or befriend them.
class PlayerMenu {
public:
    PlayerMenu(GameControllerOnline& table, MyServer& server);

    // `number` is a screen position counted from 1. Nothing opens over a robot or a free seat.
    void ShowUserInfoMenu(int number);
    void HideUserInfoMenu(double delay);
    bool IsShown() const;
    // Puts the message, which is mark-up, in place of the buttons, and closes the menu soon after.
    void ErrorInUserMenu(const QString& message);

private:
    void BlockedUser();
    void ReportUser();
    void BanUser();
    void AddUser();
    void ShowActions(bool shown);

    GameControllerOnline& table_;
    MyServer& server_;
    Object& menu_;
    Object& content_;
    RoomPlayer player_;  // As they were when the menu opened.
};

}  // namespace koz
