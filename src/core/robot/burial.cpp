#include "core/robot/burial.h"

#include "core/variant.h"

namespace koz {
namespace {

// Each round gives up more than the one before.
struct Round {
    bool spares_trumps;
    bool guards_kings;
};

constexpr std::array<Round, 3> kRounds{{{true, true}, {true, false}, {false, false}}};

// The cards of a suit that may go.
Holding Spare(Holding held, bool guards_kings) {
    if (!guards_kings || !held.Has(kKing) || held.Count() == 1) return held.UpTo(kKing);
    if (held.Has(kAce) || held.Has(kQueen)) return held.UpTo(kJack);
    // A king on its own keeps one card to guard it, and every card above the nine.
    const int guard = held.UpTo(kQueen).Highest();
    return held.UpTo(guard - 1).UpTo(kNine);
}

}  // namespace

Cards WhatThrowCard(const CardSet& hand, const std::array<int, 4>& weakest_first, int trump) {
    Cards buried;
    for (const Round& round : kRounds) {
        for (const int type : weakest_first) {
            if (type == trump && round.spares_trumps) continue;
            const Holding spare = Spare(hand[type], round.guards_kings);
            for (int value = kTwo; value < kAce; ++value) {
                if (spare.Has(value) && !GetCard(type, value, buried))
                    buried.push_back(MyCard::Of(type, value));
                if (std::ssize(buried) == kExchangeSize) return buried;
            }
        }
    }
    return buried;
}

}  // namespace koz
