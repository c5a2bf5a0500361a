#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/variant.h"

namespace koz {
struct TableSnapshot;
}

namespace koz::sim {

// One player's high bids in one match as the simulator reckons them: from the bids that its taps made and
// the tricks that each hand brought in, it decides when the high-bid fine is due and what it comes to.
class HighBidReckoning {
public:
    // A table begins, or a match ends: nothing is remembered.
    void Forget();
    // After each step of a hand: what the player's contract and tricks stand at.
    void Note(const TableSnapshot& table, int seat, Variant variant);
    // A hand is dealt. The one before it is over, and its high bid may be forgiven.
    void Deal();
    // A bid that the table took from a tap, a pass as 0. Answers the fine that it costs, if it costs one.
    std::optional<qint64> Bid(int bid, Variant variant, qint64 coins, int people);
    // The high bids remembered, by hand, and how the hand stands.
    QString ToText() const;

private:
    struct HighBid {
        int hand = 0;
        int bid = 0;
        bool failed = true;  // Until its hand came close enough.
    };

    HighBid* Find(int hand);
    bool Failed(int hand);

    std::vector<HighBid> high_bids_;
    int hand_ = 0;      // Dealt at this table.
    int contract_ = 0;  // The bid that the player's side answers for in this hand, or the player's own.
    int tricks_ = 0;    // Of the player's side.
};

}  // namespace koz::sim
