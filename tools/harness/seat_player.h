#pragma once

#include <set>

#include "core/card.h"
#include "driver/driver.h"
#include "engine/event.h"

namespace koz {

class GameContext;

// Plays the local seat of a table as a person would: by tapping whatever the screen asks for.
class SeatPlayer {
public:
    explicit SeatPlayer(Driver& driver);

    // Makes the tap that the table waits for, if it waits for one. Fails when that tap cannot be made.
    Outcome Act();
    // Acts, and lets time pass, until the condition holds.
    Outcome PlayUntil(const std::function<bool()>& condition, double timeout = 3000);

    int Bid = 0;  // It passes when this bid is not on offer.
    bool King = false;
    int Trump = suit::Spades;
    bool ClosesScoreBoard = true;  // But never the one that announces a winner.
    int CardsPlayed = 0;
    // Each bid tap as the table handles it, a pass as 0: just before, and once the table has taken it.
    Event<int> BidTapping;
    Event<int> BidTaken;

private:
    Outcome TapBid();
    void Watch(Object& button);
    Outcome TapExchange(GameContext& table);
    Outcome TapCard(GameContext& table);

    Driver& driver_;
    QObject watching_;
    std::set<const Object*> watched_;  // In this scene.
};

}  // namespace koz
