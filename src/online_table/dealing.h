#pragma once

#include "core/deck.h"

namespace koz {

class GameControllerOnline;

// Proposes deals, and begins a hand from the one that the room kept.
class Dealing {
public:
    explicit Dealing(GameControllerOnline& table) : table_(table) {}

    void StartNewGameOnline(int sequence);
    void Apply(const CardList52& deck);

    bool CheckhUserPointControl = false;  // This match has been checked for room hopping.

private:
    void SeatPlayers();
    void LayOut();
    void CheckRichRoom();

    GameControllerOnline& table_;
};

}  // namespace koz
