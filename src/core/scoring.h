#pragma once

#include "core/rules.h"

namespace koz {

// Sides in the partner variant. They score in the first two rows.
inline constexpr int kSides = 2;

// What GetGameWinner answers when it names no row.
inline constexpr int kMatchGoesOn = -2;
inline constexpr int kKingLost = -4;
inline constexpr int kKingWon = -10;

int HighestBid(const Players& players);
// The seat with the highest bid above `min_win`, the earlier bidder among equals; kNoSeat when there is none.
int HighestBidder(const Players& players, int first_bidder, int min_win);

// How a seat, or a side, did in a hand.
struct HandResult {
    int bid = 0;
    int tricks = 0;
    bool holds_contract = false;
    int highest_bid = 0;  // at the whole table
};

int HandScore(Variant variant, const HandResult& result, const ScoreLimits& limits);

// The row that leads alone with a total above 0, else kMatchGoesOn. After a king hand of row 0, that
// hand's score decides instead.
int GetGameWinner(const ScoreRows& rows, bool is_king);

// The place, counted from 1, of `row` among the first `row_count` rows; the lower row wins a tie.
// -1 when there are no rows and 0 when `row` is not one of them.
int GetMyRoomRanking(const ScoreRows& rows, int row, int row_count);

}  // namespace koz
