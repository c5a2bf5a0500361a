#pragma once

#include "core/card_memory.h"
#include "core/variant.h"

namespace koz {

// One seat as robots see it.
struct SeatView {
    CardSet hand{};
    int bid = kNoBid;
    int tricks = 0;
    SuitSet ruffed{};  // suits it has trumped, unless it has since shown to be out of trumps
    SuitSet lacks{};   // suits it has failed to follow
};

// The trick being played.
struct TrickView {
    int cards = 0;
    int leader = kNoSeat;
    int suit = suit::None;
    int best = 0;       // trick value of the card that is winning
    int best_ruff = 0;  // value of the highest trump played on another suit
};

// Everything that a robot's decision depends on. Seats count from 0. A robot looks at its own hand and,
// in the partner variant, at one more.
struct TableView {
    Variant variant = Variant::Auction;
    std::array<SeatView, kMaxSeats> seats{};
    int first_bidder = 0;
    int bid_winner = kNoSeat;
    int owner = kNoSeat;  // holds the contract: the bid winner, or offline the local player for its partner
    int trump = suit::None;
    TrumpLead trump_style = TrumpLead::AfterRuff;
    bool trump_broken = false;
    int overtrick_limit = 0;  // where spades are trump; 0 for none
    CardSet played{};         // in this hand, the current trick included
    TrickView trick{};
    DuckMemory ducks{};

    int SeatCount() const { return InfoOf(variant).seats; }
};

}  // namespace koz
