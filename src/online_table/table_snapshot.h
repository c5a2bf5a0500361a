#pragma once

#include <algorithm>
#include <array>
#include <tuple>

#include "core/card_memory.h"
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
        // What robots and forced moves go by.
        SuitSet voids{};
        SuitSet crossed{};
        SeatKind kind = SeatKind::Player;
        bool disconnected = false;
        bool king = false;

        // Who plays the seat and whether its connection is away come from the room's list of players,
        // which reaches each client in its own time; see `SameMarks`.
        bool operator==(const Seat& other) const {
            return std::tie(hand, bid, tricks, scores, voids, crossed, king) ==
                   std::tie(other.hand, other.bid, other.tricks, other.scores, other.voids, other.crossed,
                            other.king);
        }
        bool SameMarks(const Seat& other) const {
            return kind == other.kind && disconnected == other.disconnected;
        }
    };

    std::vector<Seat> seats{};
    int to_move = kNoSeat;
    int bid_winner = kNoSeat;
    int trump = suit::None;
    Cards played{};  // In this hand; the last `in_trick` of them lie on the table.
    int in_trick = 0;
    DuckMemory ducks{};
    int hands_per_match = 0;
    int next_first_bidder = kNoSeat;

    QString ToText() const;
    bool operator==(const TableSnapshot&) const = default;
    bool SameMarks(const TableSnapshot& other) const {
        return std::ranges::equal(seats, other.seats,
                                  [](const Seat& a, const Seat& b) { return a.SameMarks(b); });
    }
};

// Empty between two matches.
TableSnapshot SnapshotOf(GameControllerOnline& table);

}  // namespace koz
