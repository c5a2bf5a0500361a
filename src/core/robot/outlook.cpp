/*
 * Settles once per move which hands besides its own the seat may look at, then answers questions
 * about honours, later ruffs and the bid from them. The members are references into the TableView,
 * so the table must outlive the Outlook.
 */
#include "core/robot/outlook.h"

namespace koz::robot {

Outlook::Outlook(const TableView& table, int seat)
    : table(table),
      seat(seat),
      hand(table.seats[seat].hand),
      played(table.played),
      trick(table.trick),
      trump(table.trump) {
    if (table.variant != Variant::Partners) {
        declarer = table.owner;
    } else if (table.owner == seat || table.owner == GetMyPartnerId(seat)) {
        partner_hand = &table.seats[GetMyPartnerId(seat)].hand;
    } else {
        // The two differ when the local player holds its partner's contract.
        declarer = trick.cards == 0 ? table.owner : table.bid_winner;
        open_seat = GetMyPartnerId(declarer);
        open_hand = &table.seats[open_seat].hand;
    }
}

bool Outlook::HasHonourGap(int type) const {
    // The suit's cards from the jack up to the robot's top one, less its own and the played ones.
    // With ace and queen held and nothing played, the king remains, so the answer is true.
    return !Holding::Range(kJack, hand[type].Highest()).Without(hand[type]).Without(played[type]).Empty();
}

bool Outlook::LaterSeatHasRuffed(int type) const {
    // With four seats and one card on the trick, steps 1 and 2 are looked at.
    for (int step = 1; step <= SeatsToCome(); ++step) {
        if (table.seats[SeatAfter(step)].ruffed.Has(type)) return true;
    }
    return false;
}

bool Outlook::BidIsMade() const {
    return table.variant == Variant::Spades && table.seats[seat].tricks >= table.seats[seat].bid;
}

}  // namespace koz::robot
