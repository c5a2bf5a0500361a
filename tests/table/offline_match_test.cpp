/*
 * Plays whole matches and checks how they end: who is named the winner, what the score columns
 * say, and whether a new match can start. One group runs every variant by taps, another gives the
 * local seat to a robot as well, and the last uses fixed deals to reach rare endings. Scores are
 * caught in listeners on HandScored, which fires while the last trick is still on its way, so a
 * test can also step in between the scoring and the winner panel.
 */
#include "table/table_fixture.h"

namespace koz {
namespace {

std::string VariantName(const testing::TestParamInfo<Variant>& info) {
    return std::string(InfoOf(info.param).name);
}
const auto kEveryVariant =
    testing::Values(Variant::Auction, Variant::Partners, Variant::Spades, Variant::ThreeSeats);

class WholeMatch : public TableFixture, public testing::WithParamInterface<Variant> {};

TEST_P(WholeMatch, IsPlayedByTapsUpToTheWinnerAndANewMatch) {
    Choose("GameCounts", 3);
    Open(GetParam());
    ScoreRows rows;
    // Copied at each scoring, so the last copy still holds the finished match after the table has
    // moved on to a new one.
    table->HandScored.Listen(table, [&] { rows = table->MyCardMemory.MyScoreTable; });
    seat.Bid = InfoOf(GetParam()).min_win + 2;
    ASSERT_OK(PlayUntilShown("WinnerPanel"));

    const int hands = std::ssize(rows[0].Value);
    // A shared lead adds a hand, so a match set to three may take more.
    EXPECT_GE(hands, 3);
    // At Partners the player may also play the partner's hand, so the hand size is only a lower
    // bound.
    EXPECT_GE(seat.CardsPlayed, hands * InfoOf(GetParam()).hand_size);
    const ScoreTable& best = *std::ranges::max_element(rows, {}, &ScoreTable::Total);
    const QString loss = GetParam() == Variant::Partners
                             ? "Kaybettiniz"
                             : "Kazanan : " + player.Text(QString("User%1T").arg(best.Id + 1));
    EXPECT_EQ(player.Text("WinnerText"), best.Id == 0 ? "Tebrikler Oyun Sizin" : loss);
    // Each hand has a line that starts with the running total. After scores of 5 and -3 the second
    // line starts with 2, so the first word of the last line is the final total.
    const QString last_line =
        player.Text(QString("UserScore%1").arg(best.Id + 1)).section('\n', hands - 1, hands - 1);
    EXPECT_EQ(last_line.section(' ', 0, 0).toInt(), best.Total());
    // Partners score as two sides, in the first two columns.
    EXPECT_EQ(player.Shown("UserScore3"), GetParam() != Variant::Partners);

    ASSERT_OK(LeaveWinnerPanel());
    EXPECT_FALSE(player.Shown("WinnerPanel"));
    EXPECT_EQ(player.Text("CurrentGame"), "1/3");
    EXPECT_TRUE(player.Shown("ButtonPanel"));
}
INSTANTIATE_TEST_SUITE_P(Offline, WholeMatch, kEveryVariant, VariantName);

class Autoplay : public TableFixture, public testing::WithParamInterface<Variant> {
protected:
    // The second argument turns autoplay on, which gives the local seat a robot too.
    Autoplay() : TableFixture({}, true) {}
};

TEST_P(Autoplay, NeverStallsOrAsksThePlayerWhoeverWinsTheBidding) {
    Open(GetParam());
    // Collects the seats that won a contract. Sixty hands must bring each seat in at least once,
    // so no seat's play as contract holder goes untried.
    std::set<int> winners;
    table->HandScored.Listen(table, [&] {
        winners.insert(table->MyRules.RealGameOwner);
        // Each card of the deal must be on record when the hand is scored, for example 4 x 13 = 52
        // at a table of four.
        EXPECT_EQ(Played(), InfoOf(GetParam()).seats * InfoOf(GetParam()).hand_size);
        EXPECT_FALSE(player.Shown("ButtonPanel"));
    });
    // A tap must not play a card behind the back of the seat's robot.
    while (Played() < 8) {
        player.TapAt({270, 150});
        player.Wait(0.1);
    }
    ASSERT_OK(AutoplayHands(player, 60));
    EXPECT_EQ(std::ssize(winners), InfoOf(GetParam()).seats);
}
// A robot that plays the local seat beside another robot lays its card down small, in every variant.
TEST_P(Autoplay, PlaysTheLocalSeatsCardSmall) {
    Open(GetParam());
    const auto own_card = [&]() -> Object* {
        for (const MyCard& card : table->MyCardMemory.ThrowCardList)
            if (card.UserId == 1) return &table->UserCard->CardOf(card)->GetObject();
        return nullptr;
    };
    ASSERT_TRUE(player.WaitUntil([&] { return own_card() != nullptr; }));
    Object& card = *own_card();
    player.Wait(1);  // It has landed.
    EXPECT_LT(card.Scale().x(), 0.85);
}
INSTANTIATE_TEST_SUITE_P(Offline, Autoplay, kEveryVariant, VariantName);

using MatchEnd = TableFixture;

TEST_F(MatchEnd, AKingHandDecidesTheMatchAtOnce) {
    // The local player holds all the clubs. With clubs as trump no trick can be lost; with hearts,
    // all of them in the second seat, the first club led is trumped and the king hand fails.
    const std::pair<int, QString> cases[] = {{suit::Clubs, "Tebrikler Çizdiniz"},
                                             {suit::Hearts, "Kaybettiniz"}};
    Choose("HandEndScoreShow", 1);
    seat.Bid = 13;
    seat.King = true;
    for (const auto& [trump, verdict] : cases) {
        player.Statics().SideUser = 0;
        Open(Variant::Auction, kOneSuitEach);
        seat.Trump = trump;
        ASSERT_OK(PlayUntilShown("TrumpButtonPanel"));
        EXPECT_EQ(player.Find("UserScore1T")->Text(), "<color=Red>13</color>/0");
        ASSERT_OK(PlayUntilShown("WinnerPanel"));
        EXPECT_EQ(player.Text("WinnerText"), verdict);
        // A single line in the order column shows that the match ended after one hand.
        EXPECT_EQ(player.Text("ScoreOrderText"), "1\n");
    }
}

TEST_F(MatchEnd, ASharedLeadGoesToAnotherHand) {
    Choose("GameCounts", 1);
    Choose("HandEndScoreShow", 1);
    Open(Variant::Auction, kOneSuitEach);
    ScoreRows& rows = table->MyCardMemory.MyScoreTable;
    // Stands for a first hand that is already scored. The last two seats share 500, and as neither
    // can take a trick from a hand full of trumps, their lead stays shared.
    for (ScoreTable& row : rows) row.AddValue(row.Id < 2 ? 0 : 500);
    seat.Bid = 13;
    seat.Trump = suit::Clubs;
    // The planted row and the played hand make two, so the extra hand is the third of a match set
    // to one.
    ASSERT_OK(seat.PlayUntil([&] { return player.Text("CurrentGame") == "3/1"; }));
    EXPECT_FALSE(player.Shown("WinnerPanel"));
    EXPECT_FALSE(player.Shown("ScoreBoard"));
    EXPECT_EQ(player.Statics().SideUser, 1);
}

TEST_F(MatchEnd, ADealAskedForWhileTheLastTrickIsCollectedStillEndsTheMatch) {
    struct Case {
        bool king;
        const char* verdict;
    };
    Choose("GameCounts", 1);
    seat.Bid = 13;
    seat.Trump = suit::Clubs;
    for (const auto& [king, verdict] :
         {Case{false, "Tebrikler Oyun Sizin"}, Case{true, "Tebrikler Çizdiniz"}}) {
        seat.King = king;
        player.Statics().SideUser = 0;
        Open(Variant::Auction, kOneSuitEach);
        bool scored = false;
        table->HandScored.Listen(table, [&] { scored = true; });
        ASSERT_OK(seat.PlayUntil([&] { return scored; }));
        // The case is only tested if the deal is asked for before the trick has arrived, so a
        // table that collects faster must fail here.
        ASSERT_TRUE(table->MyFnc.ActiveTween.IsActive()) << "the last trick is still on its way";
        ASSERT_OK(player.Tap("PropertiesButton"));
        ASSERT_OK(player.Tap("NewGameButton"));
        player.Wait(1);
        EXPECT_TRUE(player.Shown("WinnerPanel")) << verdict;
        EXPECT_EQ(player.Text("WinnerText"), verdict);
        // The deal asked for must not count as another hand.
        EXPECT_EQ(player.Text("CurrentGame"), "1/1");
        ASSERT_OK(LeaveWinnerPanel());
    }
}

TEST_F(MatchEnd, AFastSidewaysSwipeDealsAgainOnlyBeforeAMatchHasBegun) {
    const auto deals_again = [&](QPointF by, double seconds) {
        bool dealt = false;
        // Declared after the flag and so destroyed before it: the listener never outlives the
        // variable that its callback writes to.
        const QObject listener;
        table->HandDealt.Listen(&listener, [&] { dealt = true; });
        player.Drag({200, 700}, QPointF(200, 700) + by, seconds);
        return dealt;
    };
    Choose("GameCounts", 1);
    Open(Variant::Spades);
    // A fast swipe downwards or upwards and a slow one sideways must both do nothing. After the
    // first card even a fast sideways swipe is ignored, until the match is over.
    EXPECT_FALSE(deals_again({0, 100}, 0.02));
    EXPECT_FALSE(deals_again({200, 0}, 0.5));
    EXPECT_TRUE(deals_again({-100, 0}, 0.02));
    ASSERT_OK(PlayCards(1));
    EXPECT_FALSE(deals_again({100, 0}, 0.02));
    ASSERT_OK(PlayUntilShown("WinnerPanel"));
    ASSERT_OK(LeaveWinnerPanel());
    EXPECT_TRUE(deals_again({100, 0}, 0.02));
}

}  // namespace
}  // namespace koz
