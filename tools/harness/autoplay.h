#pragma once

#include "core/variant.h"
#include "harness/world.h"

namespace koz {

class GameController;

// Loads an offline table at once, without the rules box, and answers its controller.
GameController& OpenOfflineTable(Player& player, Variant variant);

// Lets a table with robots in every seat play on until it has scored so many more hands, in steps that skip
// the cards' flights. Fails when it stalls.
Outcome AutoplayHands(Player& player, int hands);

}  // namespace koz
