#pragma once

#include <array>

#include "core/records.h"
#include "core/seats.h"

namespace koz {

class GameControllerOnline;

// An online match, all by seat and with nothing of the screen in it. After each step it is equal on every
// client that has applied that step and sat through the deal.
struct TableSnapshot {
    struct Seat {
        Cards hand{};
        int bid = kNoBid;
        int tricks = 0;             // Those that it took itself.
        std::vector<int> scores{};  // Its side's, with partners.

        bool operator==(const Seat&) const = default;
    };

    std::vector<Seat> seats{};
    int to_move = kNoSeat;
    int bid_winner = kNoSeat;
    int trump = suit::None;
    Cards played{};  // In this hand; the last `in_trick` of them lie on the table.
    int in_trick = 0;

    QString ToText() const;
    bool operator==(const TableSnapshot&) const = default;
};

// Empty between two matches.
TableSnapshot SnapshotOf(GameControllerOnline& table);

}  // namespace koz
