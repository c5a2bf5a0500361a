/*
 * Takes an offline table through the bidding, the choice of trump, the exchange of cards and the
 * opening of a partner's hand, mostly by taps on named controls. Fixed deals make the outcome of
 * the bidding known beforehand, and the fixture's seat then plays the local side with the bid and
 * trump set on it. Each Open puts a new table in the fixture's pointer, so listeners are attached
 * after it. The player's statics and the seat's fields carry over between the cases of a loop,
 * which is why some tests set them again.
 */
#include "table/table_fixture.h"

namespace koz {
namespace {

using Contract = TableFixture;

// Sixteen cards for each of three seats. The four that no hand names, the 3, 4 and 5 of hearts and
// the 4 of spades, are the ones the winner takes up in the exchange.
const QStringList kThreeHands{"AKQJT98.AK2.A32.A32", "765.QJT9.KQJT.KQJT9", "432.876.98765.87654"};

// With partners, the side that takes fewer tricks than the option asks for loses the highest bid. Here the
// other side takes just the trick of its bare ace of trumps.
TEST_F(Contract, APartnersSideBelowTheMinimumOfItsOptionLosesTheHighestBid) {
    const QStringList deal{".AKQ.KQJT987.AKQ", "5432.8765.A.8765", "AKQJT98.JT9..JT9", "76.432.65432.432"};
    seat.Bid = 8;
    // One trick satisfies a minimum of 0 and scores 1. Against a minimum of 2 it falls short and
    // costs the bid of 8.
    for (const auto& [minimum, score] : {std::pair{0, 1}, {2, -8}}) {
        Choose("PartnerMinWinCount", minimum);
        Open(Variant::Partners, deal);
        bool scored = false;
        table->HandScored.Listen(table, [&] { scored = true; });
        ASSERT_OK(seat.PlayUntil([&] { return scored; }));
        EXPECT_EQ(table->AllUsers.AllUser[1].CurrentWin, 1) << minimum;
        EXPECT_EQ(table->MyCardMemory.MyScoreTable[1].Value.back(), score) << minimum;
    }
}

TEST_F(Contract, FallsToTheFirstBidderAtTheMinimumWhenAllPass) {
    Open(Variant::Auction, kEvenDeal);
    ASSERT_OK(player.Tap("Pas"));
    EXPECT_EQ(player.Text("UserScore1T"), "4/0");
    EXPECT_FALSE(player.Shown("TrumpButtonPanel"));
    EXPECT_EQ(player.Find("TrumpPrompt")->Read("title"), "Herkes Pas Dedi, Kozu Siz Seçin");
    player.Wait(0.3);
    // Suits are numbered from 1 in the order of a hand's text, so T2 is hearts.
    ASSERT_OK(player.Tap("T2"));
    EXPECT_EQ(player.Find("Trump")->GetSprite().name, "suits/2");
    EXPECT_TRUE(table->AwaitsCard());
}

// Where everybody bids, the prompt asks for a number of tricks; elsewhere it offers the contract.
TEST_F(Contract, TheBidPromptAsksWhatTheVariantBidsFor) {
    for (const auto& [variant, title] : {std::pair{Variant::Auction, "İhale Sırası Sizde"},
                                         {Variant::Spades, "Kaç El Alırsınız?"},
                                         {Variant::Partners, "İhale Sırası Sizde"}}) {
        SCOPED_TRACE(InfoOf(variant).name);
        Open(variant, kEvenDeal);
        EXPECT_TRUE(player.Shown("ButtonPanel"));
        EXPECT_EQ(player.Find("BidPrompt")->Read("title"), title);
    }
}

TEST_F(Contract, AnOutbidPlayerMayRaiseOrPass) {
    for (const bool raises : {true, false}) {
        Open(Variant::Auction, DealFavouring(1));
        ASSERT_OK(player.Tap("5"));
        const int robot_bid = player.Text("UserScore2T").toInt();
        ASSERT_GT(robot_bid, 5);
        EXPECT_TRUE(player.Shown("RightArrow"));
        // A raise has to go above the robot, so the button with the robot's own bid is off and the
        // next one up is the lowest that can be tapped.
        EXPECT_FALSE(IsEnabled(QString::number(robot_bid)));
        ASSERT_OK(player.Tap(raises ? QString::number(robot_bid + 1) : "Pas"));
        EXPECT_FALSE(player.Shown("ButtonPanel"));
        EXPECT_EQ(table->MyRules.GameOwner, raises ? 0 : 1);
        // After a raise the player still has to name the trump, so play has not begun. After a
        // pass the robot holds the contract and play begins without the player.
        EXPECT_EQ(table->IsBeginGame, !raises);

        // In the first round this deal arrives while the trump is still to be chosen, so it must
        // also close that panel and free the low bids again.
        table->StartNewGame({}, {});
        player.Wait(1);
        EXPECT_TRUE(IsEnabled("5"));
        EXPECT_FALSE(player.Shown("TrumpButtonPanel") || player.Shown("KingPanel"));
    }
}

// Asked after the robots, the player may only go above them; at Spades each seat bids for itself.
TEST_F(Contract, APlayerAskedLastMayOnlyOutbidTheRobotsExceptAtSpades) {
    for (const Variant variant : {Variant::Auction, Variant::Spades}) {
        SCOPED_TRACE(InfoOf(variant).name);
        // The second seat bids first, which puts the local player last.
        player.Statics().SideUser = 1;
        Open(variant);
        int highest = 0;
        // These hands are random and the robots may all pass, so it deals again until one of them
        // has bid, at most twenty times.
        for (int deal = 0; deal < 20 && highest == 0; ++deal) {
            if (deal > 0) table->StartNewGame({}, {});
            for (int other = 2; other <= kMaxSeats; ++other)
                highest = std::max(highest, player.Text(QString("UserScore%1T").arg(other)).toInt());
        }
        ASSERT_TRUE(player.Shown("ButtonPanel"));
        ASSERT_GT(highest, 0) << "no robot bid in twenty deals";
        // With 7 as the highest robot bid, button 7 is off at Auction and on at Spades.
        EXPECT_EQ(IsEnabled(QString::number(highest)), variant == Variant::Spades) << highest;
        // Thirteen tricks are the most a hand has, so there is no higher button to look at.
        if (highest < 13) {
            EXPECT_TRUE(IsEnabled(QString::number(highest + 1)));
        }
    }
}

TEST_F(Contract, SpadesAreTrumpUnaskedAndEverySeatShowsItsBid) {
    Open(Variant::Spades, kEvenDeal);
    EXPECT_EQ(player.Text("Pas"), "E");
    ASSERT_OK(player.Tap("9"));
    ASSERT_OK(player.Tap("Normal"));
    EXPECT_TRUE(table->AwaitsCard());
    EXPECT_EQ(player.Statics().TrumpCard, suit::Spades);
    EXPECT_TRUE(player.Text("UserScore3T").endsWith("/0"));
}

TEST_F(Contract, TheExchangeTakesExactlyFourCards) {
    Open(Variant::ThreeSeats, kThreeHands);
    seat.Bid = 13;
    seat.Trump = suit::Clubs;
    ASSERT_OK(PlayUntilShown("ChoiceTreeButton"));
    const QStringList buried{"user1_2_2", "user1_3_2", "user1_3_3", "user1_4_2"};
    for (const QString& card : buried) {
        // Looked at before each tap, with none to three cards chosen: the button must stay off
        // until the fourth.
        EXPECT_FALSE(IsEnabled("ChoiceTreeButton"));
        ASSERT_OK(player.Tap(card));
    }
    // A fifth card is refused and does not turn grey. Tapping a chosen card again gives it back,
    // which leaves three and turns the button off.
    ASSERT_OK(player.Tap("user1_4_3"));
    EXPECT_FALSE(IsGrey("user1_4_3"));
    ASSERT_OK(player.Tap(buried[3]));
    EXPECT_FALSE(IsEnabled("ChoiceTreeButton"));
    ASSERT_OK(player.Tap(buried[3]));
    ASSERT_OK(player.Tap("ChoiceTreeButton"));

    const QStringList taken_up{"user1_2_3", "user1_2_4", "user1_2_5", "user1_3_4"};
    for (const QString& card : taken_up) EXPECT_TRUE(player.Shown(card)) << card.toStdString();
    EXPECT_FALSE(player.Shown("Null1"));
    ASSERT_TRUE(player.WaitUntil([&] { return table->AwaitsCard(); }, 3));
    for (const QString& card : buried) EXPECT_EQ(player.Find(card), nullptr);
    for (const QString& card : taken_up) EXPECT_NE(table->UserCard->CardNamed(card), nullptr);
    // Three hands of sixteen make 48, so the hand can be played to its end after the exchange.
    ASSERT_OK(PlayCards(48));
}

TEST_F(Contract, ANewDealEndsAnExchangeAndFitsTheFirstBidderToThreeSeats) {
    Open(Variant::ThreeSeats, kThreeHands);
    seat.Bid = 13;
    ASSERT_OK(PlayUntilShown("ChoiceTreeButton"));
    // Seats count from 0, so 3 would be a fourth seat; the new deal must bring it down to 2.
    player.Statics().SideUser = 3;
    table->StartNewGame({}, {});
    EXPECT_FALSE(player.Shown("ChoiceTreeButton"));
    EXPECT_EQ(player.Statics().SideUser, 2);
}

TEST_F(Contract, ThePartnerOfTheWinnerLaysItsHandOpen) {
    struct Case {
        int winner, partner_play, open_seat, cards_tapped;
    };
    // Seats 0 and 2 play against 1 and 3. When seat 2 wins, its partner is the local player, so
    // the hand laid open is that of seat 2 itself. Tapping for two hands makes 26 cards, for one
    // 13, and in the last case the local player taps none.
    for (const Case& c : {Case{0, 1, 2, 26}, {1, 0, 3, 13}, {3, 0, 1, 13}, {2, 0, 2, 26}, {2, 1, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "winner " << c.winner << ", option " << c.partner_play);
        Choose("PartnerPlay", c.partner_play);
        player.Statics().SideUser = 0;
        Open(Variant::Partners, DealFavouring(c.winner));
        seat.Bid = c.winner == 0 ? 9 : 0;
        // The counter runs on from case to case, so it starts again here.
        seat.CardsPlayed = 0;
        ASSERT_OK(PlayCards(1));
        player.Wait(0.4);
        for (int other = 1; other < kMaxSeats; ++other) {
            EXPECT_EQ(player.Shown(CardObjectName(Hand(other).front())), other == c.open_seat) << other;
            EXPECT_EQ(player.Shown(QString("UserSkin%1").arg(other + 1)), other != c.open_seat) << other;
        }

        ASSERT_OK(PlayCards(52));
        EXPECT_EQ(seat.CardsPlayed, c.cards_tapped);
        // Partners sit two seats apart, so both have an even index or both an odd one.
        const auto is_their_trick = [&](int taker) { return taker % 2 == c.winner % 2; };
        // A contract won by seat 2 is counted on the local player's score text.
        const int owner = c.winner == 2 ? 0 : c.winner;
        EXPECT_EQ(player.Text(QString("UserScore%1T").arg(owner + 1)).section('/', 1).toInt(),
                  std::ranges::count_if(table->MyCardMemory.WinnerList, is_their_trick));
        ASSERT_OK(PlayUntilShown("ScoreBoard"));
        EXPECT_TRUE(player.Shown(QString("UserSkin%1").arg(c.open_seat + 1)));
    }
}

}  // namespace
}  // namespace koz
