#include "table/table_fixture.h"

namespace koz {
namespace {

// The local player holds the contract, with spades as trump, and is to lead.
class Trick : public TableFixture {
protected:
    void BeginPlay() {
        Open(Variant::Auction, kEvenDeal);
        ASSERT_OK(seat.PlayUntil([&] { return table->IsBeginGame; }));
    }

    QPointF SpotOf(int place) const {
        return player.Find(CardObjectName(table->MyCardMemory.ThrowCardList.at(place)))->WorldPosition();
    }
};

TEST_F(Trick, AForbiddenCardIsGreyAndOnlyBlinks) {
    BeginPlay();
    EXPECT_TRUE(IsGrey("user1_3_12"));
    EXPECT_FALSE(IsGrey("user1_1_14"));
    ASSERT_OK(player.Tap("user1_3_12"));
    player.Wait(0.15);
    EXPECT_LT(player.Find("user1_3_12")->Alpha(), 0.8);
    player.Wait(0.3);
    EXPECT_EQ(player.Find("user1_3_12")->Alpha(), 1);
    EXPECT_EQ(Played(), 0);

    Choose("ThrowHelper", 1);
    table->SetRules();
    EXPECT_FALSE(IsGrey("user1_3_12"));
    Choose("TrumpStyle", int(TrumpLead::Free));
    table->SetRules();
    ASSERT_OK(player.Tap("user1_3_12"));
    EXPECT_EQ(Hand(0).size(), 12);
}

TEST_F(Trick, TheHandThatIsToBeTappedLightsUp) {
    const auto lit = [&](const char* name) { return player.Find(name)->Read("awaited").toBool(); };
    Open(Variant::Partners, DealFavouring(2));
    ASSERT_OK(player.Tap("Pas"));
    EXPECT_TRUE(lit("Seat3") && !lit("Seat1"));
    ASSERT_OK(PlayCards(1));
    EXPECT_FALSE(lit("Seat3") || lit("Seat1"));
    player.Wait(1);
    EXPECT_TRUE(lit("Seat1") && !lit("Seat3"));
}

TEST_F(Trick, NoCardIsPlayedOutOfTurnOrThroughTheScoreBoard) {
    BeginPlay();
    const QPointF ace = *player.PointOn(*player.Find("user1_1_14"));
    ASSERT_OK(player.Tap("ShowScoreTableButton"));
    player.TapAt(ace);
    EXPECT_EQ(Played(), 0);
    ASSERT_OK(player.Tap("ScoreBoard/Close"));
    player.TapAt(ace);
    player.Wait(0.4);
    ASSERT_OK(player.Tap("user1_1_9"));
    EXPECT_EQ(Hand(0).size(), 12);
}

TEST_F(Trick, CardsLandBeforeTheirSeatsAndThenGoToTheWinner) {
    BeginPlay();
    QStringList sounds;
    player.GetEngine().GetAudio().Played.Listen(table, [&](const QString& name, double) { sounds << name; });
    ASSERT_OK(player.Tap("user1_1_14"));
    ASSERT_TRUE(player.WaitUntil([&] { return Played() == 4; }));
    player.Wait(1.4);
    // Led from the bottom, they go round: each lies on the side of the table where its seat is.
    const auto [bottom, right, top, left] = std::array{SpotOf(0), SpotOf(1), SpotOf(2), SpotOf(3)};
    EXPECT_LT(bottom.y(), std::min(left.y(), right.y()));
    EXPECT_GT(top.y(), std::max(left.y(), right.y()));
    EXPECT_LT(left.x(), std::min(bottom.x(), top.x()));
    EXPECT_GT(right.x(), std::max(bottom.x(), top.x()));
    player.Wait(0.7);
    for (int place = 0; place < 4; ++place) EXPECT_LT(SpotOf(place).y(), -6);
    EXPECT_EQ(player.Text("UserScore1T"), "4/1");
    EXPECT_EQ(sounds, (QStringList{"card_1", "card_2", "card_3", "card_1", "trick"}));
}

// At Spades a robot whose overtricks reach the side limit has sunk its bid anyway, and leads its best suit
// again; below the limit, or with none, it gets rid of its worst. The robot on the right is made to bid nil
// behind the rules' back, so that the trick its bare ace of diamonds wins puts it one past its bid.
TEST_F(Trick, ARobotPastTheSideLimitOfItsOptionLeadsItsBestSuitAgain) {
    const QStringList deal{"AKQ.AQJ.AKQJT.KQ", "98765432.K842..A", "JT.T97.9876.JT98", ".653.5432.765432"};
    // The option's rows: "Yan Batmaz", "+1", "+2", "+3".
    for (const auto& [limit_row, lead] : {std::pair{1, "user2_2_8"}, {0, "user2_1_9"}, {2, "user2_1_9"}}) {
        SCOPED_TRACE(limit_row);
        Choose("MaxSideCount", limit_row);
        Open(Variant::Spades, deal);
        ASSERT_OK(player.Tap("5"));
        table->AllUsers.AllUser[1].ThinkWin = 0;
        player.Wait(1);
        ASSERT_OK(player.Tap("user1_4_13"));
        ASSERT_OK(PlayCards(5));
        EXPECT_EQ(CardObjectName(table->MyCardMemory.ThrowCardList[4]), lead);
    }
}

TEST_F(Trick, TheOptionsLayItInAFanAndSilenceIt) {
    Choose("ThrowMode", 0);
    Choose("SoundEffect", 0);
    const QObject listener;
    player.GetEngine().GetAudio().Played.Listen(&listener, [](const QString&, double) { ADD_FAILURE(); });
    Open(Variant::Auction, DealFavouring(2));
    ASSERT_OK(PlayCards(4));
    player.Wait(1);
    const double xs[] = {-0.2, -0.0666, 0.0666, 0.2};
    for (int place = 0; place < 4; ++place) EXPECT_NEAR(SpotOf(place).x(), xs[place], 1e-6);
}

}  // namespace
}  // namespace koz
