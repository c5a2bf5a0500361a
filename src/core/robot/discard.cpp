// What a robot throws away when it has neither the led suit nor a trump: the lowest card of some suit.

#include <QVarLengthArray>
#include <algorithm>
#include <functional>

#include "core/robot/choices.h"

namespace koz::robot {
namespace {

bool DeclarerLacks(const Outlook& me, int type) {
    return me.declarer != kNoSeat && me.table.seats[me.declarer].lacks.Has(type);
}

bool DeclarerHasRuffed(const Outlook& me, int type) {
    return me.declarer != kNoSeat && me.table.seats[me.declarer].ruffed.Has(type);
}

int TrumpsInSight(const Outlook& me) {
    return me.TrumpsSeen() + (me.open_hand ? (*me.open_hand)[me.trump].Count() : 0);
}

// Both hands of the contract side are out of the suit, and one of them can trump it.
bool IsDeadSuit(const Outlook& me, int type) {
    if (!me.open_hand || !(*me.open_hand)[type].Empty() || !DeclarerLacks(me, type)) return false;
    return DeclarerHasRuffed(me, type) || me.CanRuff(*me.open_hand, type);
}

// Neither the robot nor its partner has the master, and no card is needed to guard the robot's best.
bool IsHopeless(const Outlook& me, int type) {
    if (me.HoldsMaster(me.hand, type) || (me.partner_hand && me.HoldsMaster(*me.partner_hand, type)))
        return false;
    const Holding held = me.hand[type];
    return held.Count() != StillOutAbove(held.Highest(), type, me.played).Count() + 1;
}

bool IsLowAndHopeless(const Outlook& me, int type) {
    return me.hand[type].Highest() <= kNine && IsHopeless(me, type);
}

// Three tricks from the end, the suit would fall to the one trump that is left.
bool FallsToLastTrump(const Outlook& me, int type) {
    if (!me.open_hand || me.hand.Count() != 3 || me.played[me.trump].Count() != kSuitSize - 1) return false;
    if ((*me.open_hand)[me.trump].Empty()) return DeclarerLacks(me, type);
    return me.trick.suit != me.trump && (*me.open_hand)[type].Empty();
}

bool GetsRuffed(const Outlook& me, int type) {
    if (me.open_hand && me.CanRuff(*me.open_hand, type)) return true;
    return TrumpsInSight(me) != kSuitSize && DeclarerHasRuffed(me, type);
}

bool HasLowCard(const Outlook& me, int type) { return me.hand[type].Lowest() <= kTen; }

bool HasLowCardThatGetsRuffed(const Outlook& me, int type) {
    return HasLowCard(me, type) && GetsRuffed(me, type);
}

// Without an open hand to go by, an honour is given up only late in the hand.
bool HasHonourThatGetsRuffed(const Outlook& me, int type) {
    const bool sure_enough = me.open_hand || TrumpsInSight(me) >= kSuitSize - 1 || me.hand.Count() < 3;
    return sure_enough && GetsRuffed(me, type);
}

// With every trump in sight, a suit that the contract side will not lead or would win anyway.
bool StopsNothing(const Outlook& me, int type) {
    if (!me.open_hand || TrumpsInSight(me) != kSuitSize) return false;
    const Holding held = me.hand[type];
    const Holding open = (*me.open_hand)[type];
    if (me.trick.leader == me.open_seat) return open.Empty() || open.Highest() > held.Lowest();
    if (me.trick.leader != me.declarer) return false;
    if (DeclarerLacks(me, type)) return true;
    const int unseen = kSuitSize - held.Count() - open.Count() - me.played[type].Count();
    const bool partner_may_hold_it = !me.table.seats[GetMyPartnerId(me.seat)].lacks.Has(type);
    return me.hand.Count() == 2 && (unseen == 0 || (unseen == 1 && partner_may_hold_it));
}

// The reasons to discard from a suit, best first.
constexpr std::array kReasons{
    IsDeadSuit,
    IsLowAndHopeless,
    IsHopeless,
    FallsToLastTrump,
    HasLowCardThatGetsRuffed,
    HasHonourThatGetsRuffed,
    HasLowCard,
    StopsNothing,
};

QVarLengthArray<int, kSuits.size()> LongestFirst(const CardSet& hand) {
    QVarLengthArray<int, kSuits.size()> suits;
    for (const int type : kSuits) {
        if (!hand[type].Empty()) suits.append(type);
    }
    std::ranges::stable_sort(suits, std::greater{}, [&](int type) { return hand[type].Count(); });
    return suits;
}

}  // namespace

RobotMove Discard(const Outlook& me) {
    const auto suits = LongestFirst(me.hand);
    // With its bid made, a robot gets rid of a master before it wins an overtrick.
    for (const int type : suits) {
        if (me.BidIsMade() && me.HoldsMaster(me.hand, type)) return {type, me.hand[type].Highest()};
    }
    for (const auto reason : kReasons) {
        for (const int type : suits) {
            if (reason(me, type)) return {type, me.hand[type].Lowest()};
        }
    }
    return {suits.front(), me.hand[suits.front()].Lowest()};
}

}  // namespace koz::robot
