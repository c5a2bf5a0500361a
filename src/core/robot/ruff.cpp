// Which trump a robot plays when it lacks the led suit.

#include "core/robot/choices.h"

namespace koz::robot {
namespace {

// The robot's trumps that shut out an open hand which plays next and can ruff as well.
Holding TrumpsOverOpenHand(const Outlook& me, Holding winners) {
    // Seat 3 does not look round the corner to seat 0.
    if (!me.open_hand || me.open_seat != me.seat + 1 || !me.CanRuff(*me.open_hand, me.trick.suit)) return {};
    const int open_top = (*me.open_hand)[me.trump].Highest();
    const bool worth_it = open_top <= kTen || me.SeatsToCome() == 1;
    return worth_it ? winners.Above(open_top) : Holding();
}

}  // namespace

RobotMove Ruff(const Outlook& me) {
    const Holding trumps = me.hand[me.trump];
    const int highest = trumps.Highest();
    const int to_beat = me.trick.best_ruff;
    const Holding winners = trumps.Above(to_beat);
    if (me.BidIsMade() || me.hand.Count() == 1) return {me.trump, highest};
    if (winners.Empty()) return {me.trump, trumps.Lowest()};

    const bool overruff_danger = me.LaterSeatHasRuffed(me.trick.suit) && me.TrumpsSeenBySide() != kSuitSize;
    if (!overruff_danger) return {me.trump, winners.Lowest()};
    if (const Holding safe = TrumpsOverOpenHand(me, winners); !safe.Empty()) return {me.trump, safe.Lowest()};
    if (!me.IsMaster(me.trump, highest)) return {me.trump, winners.Lowest()};
    if (highest != kAce || to_beat == kKing || trumps.Has(kKing) || me.DuckedBefore())
        return {me.trump, highest};

    const int value = FinesseCard(trumps, to_beat);
    return {.suit = me.trump, .value = value, .ducks = value != kAce};
}

}  // namespace koz::robot
