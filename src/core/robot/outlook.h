#pragma once

#include "core/robot/table_view.h"

namespace koz::robot {

// The table from the seat of the robot to move: the hands it may look at and the questions it asks.
struct Outlook {
    Outlook(const TableView& table, int seat);

    // Whether every higher card of the suit has been played.
    bool IsMaster(int type, int value) const { return IsBestBig(value, type, played); }
    bool HoldsMaster(const CardSet& cards, int type) const { return IsMaster(type, cards[type].Highest()); }
    // Whether an honour below the robot's top card of the suit is in another hand.
    bool HasHonourGap(int type) const;
    bool CanRuff(const CardSet& cards, int type) const {
        return cards[type].Empty() && !cards[trump].Empty();
    }

    // Trumps that are played or in the robot's hand.
    int TrumpsSeen() const { return played[trump].Count() + hand[trump].Count(); }
    // The same with the partner's, where the robot sees them.
    int TrumpsSeenBySide() const {
        return TrumpsSeen() + (partner_hand ? (*partner_hand)[trump].Count() : 0);
    }

    int SeatsToCome() const { return table.SeatCount() - trick.cards - 1; }
    int SeatAfter(int steps) const { return (seat + steps) % table.SeatCount(); }
    int Next() const { return SeatAfter(1); }
    int Last() const { return EndUserId(seat, trick.cards, table.SeatCount()); }
    bool LaterSeatHasRuffed(int type) const;

    // Where spades are trump: the robot has all the tricks it bid.
    bool BidIsMade() const;
    bool DuckedBefore() const { return table.ducks.Has(trick.leader, seat, trick.suit); }

    const TableView& table;
    const int seat;
    const CardSet& hand;
    const CardSet& played;
    const TrickView& trick;
    const int trump;

    const CardSet* partner_hand = nullptr;  // partners, on the contract side
    const CardSet* open_hand = nullptr;     // partners, defending: the hand at `open_seat`
    int declarer = kNoSeat;  // the seat that the robot plays against; none on the contract side
    int open_seat = kNoSeat;
};

}  // namespace koz::robot
