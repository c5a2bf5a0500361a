/*
 * Calculates bids, hand scores and standings from what it is given and changes none of it. The bid
 * functions settle the contract, HandScore gives the points that Rules::EndGame appends to a row,
 * and the row totals then decide the match winner and the ranking.
 */
#include "core/scoring.h"

#include <algorithm>

namespace koz {
namespace {

constexpr int kPointsPerBidTrick = 10;

// With the default limits, a bid of 3 scores 32 for five tricks, but -30 for six, which is three
// over, and -30 for two. A bid of 0 scores 50 or -50.
int SpadesScore(const HandResult& result, const ScoreLimits& limits) {
    if (result.bid == 0) return (result.tricks == 0 ? 1 : -1) * kPointsPerBidTrick * limits.NoWinCount;
    const int overtricks = result.tricks - result.bid;
    const bool too_many = limits.MaxSideCount != 0 && overtricks >= limits.MaxSideCount;
    const int stake = kPointsPerBidTrick * result.bid;
    return overtricks < 0 || too_many ? -stake : stake + overtricks;
}

}  // namespace

int HighestBid(const Players& players) {
    int highest = kNoBid;
    for (const MyUserStr& player : players) highest = std::max(highest, player.ThinkWin);
    return highest;
}

int HighestBidder(const Players& players, int first_bidder, int min_win) {
    const int seat_count = static_cast<int>(players.size());
    const int highest = HighestBid(players);
    // Scanning in bidding order settles ties: if seats 1 and 3 share the highest bid and seat 2
    // bid first, seat 3 wins. A bid equal to `min_win` does not count.
    for (int turn = 0; turn < seat_count && highest > min_win; ++turn) {
        const int seat = (first_bidder + turn) % seat_count;
        if (players[seat].ThinkWin == highest) return seat;
    }
    return kNoSeat;
}

int HandScore(Variant variant, const HandResult& result, const ScoreLimits& limits) {
    if (variant == Variant::Spades) return SpadesScore(result, limits);
    const bool too_few = variant == Variant::Partners && result.tricks < limits.PartnerMinWinCount;
    // Tested before the contract, so even its holder loses the table's highest bid when it takes
    // no trick.
    if (result.tricks == 0 || too_few) return -result.highest_bid;
    // A holder who bid 5 and took 4 loses 5; another seat with 4 tricks gains 4.
    return result.holds_contract && result.tricks < result.bid ? -result.bid : result.tricks;
}

int GetGameWinner(const ScoreRows& rows, bool is_king) {
    if (is_king && !rows.empty() && !rows[0].Value.empty()) {
        const int king_score = rows[0].Value.back();
        // A king score of 0 decides nothing and leaves the match to the totals.
        if (king_score != 0) return king_score > 0 ? kKingWon : kKingLost;
    }
    int winner = kMatchGoesOn;
    int best = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int total = rows[row].Total();
        // An equal total withdraws the winner until a higher one comes: 20, 30, 30 names nobody,
        // and a fourth row with 31 would win. As `best` starts at 0, totals of 0 or less name
        // nobody either.
        if (total >= best) winner = total > best ? row : kMatchGoesOn;
        best = std::max(best, total);
    }
    return winner;
}

int GetMyRoomRanking(const ScoreRows& rows, int row, int row_count) {
    row_count = std::min(row_count, static_cast<int>(rows.size()));
    if (row_count <= 0) return -1;
    if (row < 0 || row >= row_count) return 0;
    int place = 1;
    for (int other = 0; other < row_count; ++other) {
        const int lead = rows[other].Total() - rows[row].Total();
        // With totals 10, 20, 10, row 2 comes third: row 1 is ahead and row 0 wins the tie.
        if (lead > 0 || (lead == 0 && other < row)) ++place;
    }
    return place;
}

}  // namespace koz
