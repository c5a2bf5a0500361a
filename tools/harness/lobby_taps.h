#pragma once

#include "core/variant.h"
#include "harness/world.h"

// A signed-in player's taps in the lobby.
namespace koz {

// Brings the variant's page to the middle with the carousel's arrows, and taps one of its buttons:
// "OnlineButton", "RoomListButton" or "CreateRoomButton".
Outcome TapOnPage(Player& player, Variant variant, const QString& button);

// Opens the variant's room list and waits for its first page.
Outcome OpenRoomList(Player& player, Variant variant);

// Both wait for the table. `hands_row` is the row of the form's dropdown: 0 is three hands, 1 five.
Outcome CreateRoom(Player& player, Variant variant, int award = 1600, int hands_row = 0);
Outcome JoinFirstRoom(Player& player, Variant variant);

}  // namespace koz
