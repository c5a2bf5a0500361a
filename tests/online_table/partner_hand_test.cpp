#include "online_fixture.h"
#include "support/layout_checks.h"

namespace koz {
namespace {

// Four people. Seat 0 has the contract and has led; its partner in seat 2 is to play.
class OpenHand : public OnlineTable {
protected:
    void SetUp() override {
        ASSERT_OK(Deal(Variant::Partners, 4));
        ASSERT_OK(Bid({{0, 8}, {1, 0}, {2, 0}, {3, 0}}));
        ASSERT_OK(Tap({{0, "T1"}}));
        party_[0].Plays = party_[1].Plays = true;
        ASSERT_OK(party_.RunUntil([&] { return Seen().played.size() == 2; }));
        SetPlaying(false);
        Settle();
    }

    Object& LegalCard(int seen_from) {
        return CardAt(seen_from, *LowestLegalCard(Table(0).State(), 2)).GetObject();
    }
};

TEST_F(OpenHand, IsSeenByAllButPlayedOnlyByTheBidWinner) {
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        EXPECT_TRUE(Table(seat).UserCard->IsOnScreen(2));
        EXPECT_EQ(Table(seat).UserCard->IsOnScreen(0), seat == 0);
    }
    EXPECT_EQ(Counter(2, 2), "8/0");
    EXPECT_EQ(Counter(2, 0), "--");

    ASSERT_OK(Phone(1).Tap(LegalCard(1)));
    ASSERT_OK(Phone(2).Tap(LegalCard(2)));
    ASSERT_OK(Phone(0).Tap(Table(0).UserCard->HandOf(0).back()->GetObject()));
    Settle();
    EXPECT_EQ(Phone(2).Text("UserNotifyPanel"), "*Eşiniz ihaleciyken oynayamazsınız.");
    EXPECT_EQ(Phone(0).Text("UserNotifyPanel"), "*Sıra yerde!");
    EXPECT_EQ(Seen().played.size(), 2U);

    ASSERT_OK(Phone(0).Tap(LegalCard(0)));
    Settle();
    EXPECT_EQ(Seen(3).played.size(), 3U);
}

class OpenHandOnANarrowScreen : public OpenHand {
protected:
    OpenHandOnANarrowScreen() { party_.NextScreen = Screen::Phone(540, 1260); }
};

// The open hand at either side and the trick beside it keep on the screen and apart, and a card played
// from the open hand lies on the table as large as the others.
TEST_F(OpenHandOnANarrowScreen, FitsBesideTheTrick) {
    party_[0].Plays = true;
    ASSERT_OK(party_.RunUntil([&] { return Seen().played.size() == 3; }));
    SetPlaying(false);
    Settle();
    for (const int seat : {1, 3}) {
        SCOPED_TRACE(seat);
        ShownCards trick;
        for (const MyCard& card : Table(seat).MyCardMemory.ThrowCardList)
            trick.push_back(&CardAt(seat, card).GetObject());
        ShownCards hand;
        for (const TableCard* card : Table(seat).UserCard->HandOf(2)) hand.push_back(&card->GetObject());
        Phone(seat).GetEngine().GetStage().Layout();
        ExpectClear(Phone(seat), trick, hand);
        const auto size = [&](const Object* card) {
            return OnScreen(Phone(seat).GetEngine(), *card).boundingRect().width();
        };
        EXPECT_NEAR(size(trick[2]), size(trick[1]), 0.5);
    }
}

TEST_F(OpenHand, PassesToThePartnerWhenTheBidWinnerLeavesAndToRobotsWhenBothHave) {
    party_[0].WantsOut = true;
    ASSERT_OK(party_.RunUntil([&] { return Table(2).IsPartnerOpenCard; }));
    EXPECT_EQ(Phone(2).Text("UserNotifyPanel"), "*Eşiniz yok veya çıktı! Yerine siz oynacaksınız.");
    EXPECT_EQ(Counter(2, 0), "8/0");
    EXPECT_EQ(Counter(2, 2), "0");
    const int tapped_before = party_[2].Hands.CardsPlayed;
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Seen(2).played.size() >= 12; }, 15));
    EXPECT_GE(party_[2].Hands.CardsPlayed - tapped_before, 5);

    party_[2].WantsOut = true;
    ASSERT_OK(party_.RunUntil([&] { return Table(1).CustomMyGameCount == 1; }, 60));
}

// The news of a lost connection comes to each client in its own time, before the trump or after it; the
// open hand is played by the bid winner either way, and every client forces the same card for it.
TEST_F(OnlineTable, AnOpenHandWhoseHolderIsAwayIsTimedAlikeWhicheverCameFirst) {
    ASSERT_OK(Deal(Variant::Partners, 4));
    ASSERT_OK(Bid({{0, 8}, {1, 0}, {2, 0}, {3, 0}}));
    Table(1).Robots.ClearUserActivity(2, true);
    ASSERT_OK(Tap({{0, "T1"}}));
    Table(3).Robots.ClearUserActivity(2, true);
    EXPECT_EQ(Table(1).MyCardMemory.UserIsActivtyList[2], Table(3).MyCardMemory.UserIsActivtyList[2]);
    const std::optional<MyCard> forced = Table(1).Forced.Card(2);
    ASSERT_TRUE(forced);
    EXPECT_EQ(*forced, *Table(3).Forced.Card(2));
    EXPECT_EQ(*forced, *LowestLegalCard(Table(1).State(), 2)) << "not the robot's choice";
}

TEST_F(OnlineTable, APersonPlaysBothHandsWhenTheirRobotPartnerHasTheContract) {
    ASSERT_OK(Deal(Variant::Partners, 1));
    SetPlaying(true);
    const auto partner_won = [&] { return Table(0).IsBeginGame && Seen().bid_winner == 2; };
    ASSERT_OK(party_.RunUntil(partner_won, 1000));
    EXPECT_TRUE(Table(0).UserCard->IsOnScreen(2));
    const int tapped_before = party_[0].Hands.CardsPlayed;
    ASSERT_OK(party_.RunUntil([&] { return !Table(0).IsBeginGame; }));
    EXPECT_EQ(party_[0].Hands.CardsPlayed - tapped_before, 2 * kSuitSize);
}

}  // namespace
}  // namespace koz
