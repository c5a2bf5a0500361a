#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/variant.h"

namespace koz {
struct TableSnapshot;
}

namespace koz::sim {

// Once the last card of a hand is on the table.
bool AllCardsPlayed(const TableSnapshot& table);

// One player's high bids in one match as the simulator reckons them: from the bids that its taps made and
// the tricks that each hand brought in, it decides when the high-bid fine is due and what it comes to.
class HighBidReckoning {
public:
    // A table begins, or a match ends: nothing is remembered.
    void Forget();
    // After each step of a match. Once the last card of a hand is played, the player's high bid in it is
    // forgiven if the tricks of its side came close to the contract, and the hand counts as past.
    void Note(const TableSnapshot& table, int seat, Variant variant);
    // A bid that the table took from a tap, a pass as 0. Answers the fine that it costs, if it costs one.
    std::optional<qint64> Bid(int bid, Variant variant, qint64 coins, int people);
    // The highest bid of the match while one of the last few hands has a high bid that is not forgiven;
    // otherwise 0. It makes leaving dearer.
    int Recent() const;
    // What the table may make of it: the table forgives a hand's high bid only once the hand's last trick
    // has been collected, so until the next deal it may still count.
    std::vector<int> RecentAsTheTableMayHaveIt() const;
    // The high bids remembered, by hand.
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
    int hand_ = 0;                  // Played at this table.
    bool played_ = false;           // The hand's last card.
    std::optional<int> forgiving_;  // The hand just over, whose high bid came close.
};

}  // namespace koz::sim
