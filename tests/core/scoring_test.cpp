/*
 * Tests the scoring of a hand, the choice of the winning bidder, the end of a match and the places
 * in the table. Bidding and Rows turn short number lists into players and score rows. EndGame adds
 * a value to each row of the table that NewMatch has set up before, in Partners one row per side.
 */
#include "core/scoring.h"

#include <gtest/gtest.h>

#include "core/card_memory.h"

namespace koz {
namespace {

using Numbers = std::vector<int>;

Players Bidding(const Numbers& bids) {
    Players players;
    for (const int bid : bids) players.push_back({.ThinkWin = bid});
    return players;
}

ScoreRows Rows(const Numbers& totals) {
    ScoreRows rows;
    // Split into two values, so that reading only one of them gives a wrong total: 12 becomes 13
    // and -1.
    for (const int total : totals) rows.push_back({.Value = {total + 1, -1}});
    return rows;
}

TEST(Scoring, ScoresAHandOfEachVariant) {
    const struct {
        Variant variant;
        int owner;
        Numbers bids, tricks, scores;
        ScoreLimits limits{};
    } cases[] = {
        {Variant::Spades, 0, {4, 4, 0, 0}, {6, 7, 0, 2}, {42, -40, 50, -50}},
        {Variant::Spades, 0, {4, 4, 0, 0}, {6, 6, 1, 0}, {42, 42, -50, 50}},
        {Variant::Spades, 0, {4, 4, 1, 1}, {9, 3, 1, 0}, {45, -40, 10, -10}, {.MaxSideCount = 0}},
        {Variant::Auction, 1, {0, 8, 3, 0}, {3, 9, 1, 0}, {3, 9, 1, -8}},
        {Variant::Auction, 1, {6, 8, 0, 0}, {3, 7, 2, 1}, {3, -8, 2, 1}},
        {Variant::ThreeSeats, 2, {0, 0, 9}, {7, 0, 9}, {7, -9, 9}},
        {Variant::Partners, 3, {0, 2, 0, 9}, {3, 4, 2, 4}, {5, -9}},
        {Variant::Partners, 0, {8, 0, 8, 0}, {13, 0, 0, 0}, {13, -8}},
        {Variant::Partners, 1, {0, 8, 0, 0}, {1, 12, 0, 0}, {-8, 12}, {.PartnerMinWinCount = 2}},
        {Variant::Partners, 1, {0, 8, 0, 0}, {1, 10, 1, 1}, {2, 11}, {.PartnerMinWinCount = 2}},
    };
    // In Spades a bid of 4 with 6 tricks gives 42, but 7 tricks cost 40; with MaxSideCount 0 even
    // 9 tricks give 45. In Auction a seat without a trick loses the owner's bid, hence the -8 of
    // the first such hand.
    for (const auto& hand : cases) {
        Rules rules(hand.variant);
        rules.GameOwner = hand.owner;
        Players players = Bidding(hand.bids);
        for (std::size_t seat = 0; seat < players.size(); ++seat) players[seat].SetWin(hand.tricks[seat]);
        CardMemory memory;
        memory.NewMatch(rules.TotalUserCount);
        rules.EndGame(players, memory.MyScoreTable, hand.limits);

        Numbers scores;
        for (const ScoreTable& row : memory.MyScoreTable)
            scores.insert(scores.end(), row.Value.begin(), row.Value.end());
        EXPECT_EQ(scores, hand.scores);
    }
}

TEST(Scoring, TheEarlierOfTwoEqualBidsWins) {
    // The second argument is where the search starts: from seat 1, seat 3 is reached before seat
    // 0.
    EXPECT_EQ(HighestBidder(Bidding({6, 5, 0, 6}), 1, 4), 3);
    EXPECT_EQ(HighestBidder(Bidding({6, 5, 0, 6}), 0, 4), 0);
    EXPECT_EQ(HighestBidder(Bidding({4, 3, 0, 4}), 0, 4), kNoSeat);
}

TEST(Scoring, AMatchNeedsASoleLeaderAboveZeroOrAKing) {
    EXPECT_EQ(GetGameWinner(Rows({12, 10, 3, 5}), false), 0);
    EXPECT_EQ(GetGameWinner(Rows({5, 5, 7}), false), 2);
    EXPECT_EQ(GetGameWinner(Rows({10, 10, 3, 5}), false), kMatchGoesOn);
    EXPECT_EQ(GetGameWinner(Rows({-1, 0, -5}), false), kMatchGoesOn);
    // A single hand of 30 or -30 decides, whatever the sums: 30 - 8 would lead with 22, yet the
    // match is lost.
    EXPECT_EQ(GetGameWinner({{0, {30, -8}}, {1, {1, 2}}}, true), kKingLost);
    EXPECT_EQ(GetGameWinner({{0, {-30, 9}}, {1, {1, 2}}}, true), kKingWon);
    EXPECT_EQ(GetGameWinner({{0, {1, 0}}, {1, {1, 2}}}, true), 1);
    EXPECT_EQ(GetGameWinner({{0}, {1}}, true), kMatchGoesOn);
}

TEST(Scoring, RankingKeepsSeatOrderAmongEquals) {
    const ScoreRows rows = Rows({10, 25, 25, 3});
    Numbers places;
    // Row 4 does not exist and yields 0. With only two rows counted, as below, 10 stands behind 25
    // and is second.
    for (int row = 0; row < 5; ++row) places.push_back(GetMyRoomRanking(rows, row, 4));
    EXPECT_EQ(places, (Numbers{3, 1, 2, 4, 0}));
    EXPECT_EQ(GetMyRoomRanking(rows, 0, 2), 2);
    EXPECT_EQ(GetMyRoomRanking(rows, 0, 0), -1);
}

}  // namespace
}  // namespace koz
