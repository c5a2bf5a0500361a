#pragma once

#include "core/card.h"
#include "driver/driver.h"

namespace koz {

class GameContext;

// Plays the local seat of a table as a person would: by tapping whatever the screen asks for.
class SeatPlayer {
public:
    explicit SeatPlayer(Driver& driver) : driver_(driver) {}

    // Makes the tap that the table waits for, if it waits for one. Fails when that tap cannot be made.
    Outcome Act();
    // Acts, and lets time pass, until the condition holds.
    Outcome PlayUntil(const std::function<bool()>& condition, double timeout = 3000);

    int Bid = 0;  // It passes when this bid is not on offer.
    bool King = false;
    int Trump = suit::Spades;
    bool ClosesScoreBoard = true;  // But never the one that announces a winner.
    int CardsPlayed = 0;

private:
    Outcome TapBid();
    Outcome TapExchange(GameContext& table);
    Outcome TapCard(GameContext& table);

    Driver& driver_;
};

}  // namespace koz
