#pragma once

#include "core/deck.h"
#include "core/robot_turn.h"

namespace koz {

// A table without a screen, with a robot in every seat. It supplies real positions to measure and test with.
class RobotTable {
public:
    RobotTable(Variant variant, TrumpLead trump_style);

    // Deals, bids and exchanges, up to the first lead.
    void StartHand(QRandomGenerator& random);
    int SeatToMove() const { return statics_.UserQueue; }
    MyCard ChooseNext() { return ChooseCard(State(), SeatToMove(), ScoreLimits{}.MaxSideCount); }
    // After the last card, scores the hand and passes the first bid on.
    PlayResult Play(const MyCard& card);

    TableState State() { return {rules_, memory_, dealer_.AllUser, statics_}; }

private:
    void SettleContract();

    Rules rules_;
    CardMemory memory_;
    MyStatic statics_;
    CardList52 deck_;
    PlayerRandom dealer_;
};

}  // namespace koz
