#pragma once

#include "core/variant.h"

namespace koz {

inline constexpr int kPass = 0;

// The bids that a variant offers a player.
struct BidRange {
    int lowest;
    int highest;
    int king_from;  // A contract this high may be played as King.
};

constexpr BidRange BidRangeOf(Variant variant) {
    switch (variant) {
        case Variant::Spades: return {1, 13, 9};
        case Variant::Partners: return {8, 13, 13};
        case Variant::ThreeSeats: return {8, 16, 14};
        case Variant::Auction: break;
    }
    return {5, 13, 11};
}

}  // namespace koz
