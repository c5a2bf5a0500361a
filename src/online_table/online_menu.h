#pragma once

#include <QString>

namespace koz {

// What an online table's panels need of the menu, which is a component of the same object.
class OnlineTableMenu {
public:
    virtual ~OnlineTableMenu() = default;

    // Leaves the room without a penalty, when the player has not answered the ready countdown.
    virtual void HardAutoLeaveRoom() = 0;
    // Slides "WinnerCoinPanel" in with this text; then the coin panel counts up to the balance and goes.
    virtual void AnnounceCoins(const QString& text) = 0;
};

}  // namespace koz
