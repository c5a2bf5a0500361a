/*
 * Plays bidding rounds at online tables and compares what the different phones show and know. Bids
 * are given as pairs of seat and number in the order they are made, and a 0 passes, or in Spades
 * promises no trick. Checks often look from another seat than the one that acted, since each phone
 * keeps its own table and has to arrive at the same state. The later tests let the players act by
 * themselves until a condition holds, to reach hands that depend on earlier ones.
 */
#include "core/coin_text.h"
#include "online_fixture.h"

namespace koz {
namespace {

TEST_F(OnlineTable, SeatsRaiseUntilOneBidIsLeftAndWhoPassedIsSkipped) {
    ASSERT_OK(Deal(Variant::Auction, 4));
    // Each player sees their own seat first, so the third one's view starts at 3 and wraps round
    // after 4.
    EXPECT_EQ(Table(2).Seats.UserStayPosition, (std::vector{3, 4, 1, 2}));
    EXPECT_FALSE(Phone(1).Shown("ButtonPanel"));
    ASSERT_OK(Bid({{0, 5}}));
    // The first number is the phone, the second the place as seen from it. Seat 0 stands at place
    // 2 for phone 2, and at place 1 for phone 3 below.
    EXPECT_EQ(Counter(2, 2), "5");
    // A bid has to be higher than the last, so 5 itself can no longer be chosen.
    EXPECT_FALSE(Phone(1).Find("ButtonPanel/5")->IsInteractable());
    EXPECT_FALSE(Table(0).AcceptsBid(2, 5));

    // Seat 1 passes and is left out of the second round: after the 7 of seat 0 the turn goes
    // straight to seat 2. Its pass leaves one bidder.
    ASSERT_OK(Bid({{1, 0}, {2, 6}, {3, 0}, {0, 7}, {2, 0}}));
    ASSERT_OK(Tap({{0, "T2"}}));
    EXPECT_EQ(Seen(3).bid_winner, 0);
    EXPECT_EQ(Seen(3).trump, suit::Hearts);
    EXPECT_EQ(Counter(3, 1), "7/0");
    EXPECT_EQ(Counter(3, 0), "0");
    EXPECT_TRUE(party_[0].HasTurn());
}

TEST_F(OnlineTable, WhenEverybodyPassesTheFirstBidderTakesTheLeastContractAndExchanges) {
    ASSERT_OK(Deal(Variant::ThreeSeats, 3));
    ASSERT_OK(Bid({{0, 0}, {1, 0}}));
    // The turn is with the third player, and each phone points to that seat from its own point of
    // view.
    EXPECT_TRUE(Phone(1).Shown("RightArrow"));
    EXPECT_TRUE(Phone(0).Shown("Seat3/TopArrow"));
    ASSERT_OK(Bid({{2, 0}}));
    ASSERT_OK(Tap({{0, "T1"}}));
    // Seat 0 had passed but still gets the contract, at 7, because it bid first.
    EXPECT_EQ(Seen(1).seats[0].bid, 7);
    EXPECT_FALSE(Phone(1).Shown("ChoiceTreeButton"));

    // Both copies are taken before the exchange, as the undealt cards are what the picked ones
    // will be replaced by.
    Cards expected = Seen().seats[0].hand;
    const Cards undealt = Table(0).AllCard.RandomCardList;
    const std::vector<TableCard*> hand = Table(0).UserCard->HandOf(0);
    Settle();
    for (int picked = 0; picked < kExchangeSize; ++picked) {
        EXPECT_FALSE(Phone(0).Find("ChoiceTreeButton")->IsInteractable());
        ASSERT_OK(Phone(0).Tap(hand[picked]->GetObject()));
        // The new card takes the very place of the picked one, in the order of picking, and gets
        // the owner's number, which is the seat plus one.
        MyCard& place = expected[hand[picked]->Index] = undealt[picked];
        place.UserId = 1;
    }
    ASSERT_OK(Phone(0).Tap(hand[kExchangeSize]->GetObject()));  // A fifth is not picked.
    ASSERT_OK(Tap({{0, "ChoiceTreeButton"}}));
    // Both tables must have begun, because the result is read on another phone than the one that
    // exchanged.
    ASSERT_OK(party_.RunUntil([&] { return Table(0).IsBeginGame && Table(2).IsBeginGame; }));
    EXPECT_EQ(Seen(2).seats[0].hand, expected);
    EXPECT_EQ(Table(0).UserCard->HandOf(0).size(), expected.size());
    EXPECT_FALSE(Phone(2).Find("Null1"));
}

TEST_F(OnlineTable, WithSpadesEverybodyBidsOnceAndTheEarlierOfTwoEqualBidsLeads) {
    ASSERT_OK(Deal(Variant::Spades, 4));
    // Seats 1 and 3 both say 5, and seat 1 leads because it spoke first. The 0 of seat 0 counts as
    // a bid here and is shown as 0/0.
    ASSERT_OK(Bid({{0, 0}, {1, 5}, {2, 1}, {3, 5}}));
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        EXPECT_EQ(Seen(seat).to_move, 1);
        EXPECT_EQ(Seen(seat).trump, suit::Spades);
    }
    EXPECT_EQ(Counter(3, 0), "5/0");
    EXPECT_EQ(Counter(3, 1), "0/0");
}

struct Bubble {
    Variant variant;
    int bid;
    const char* said;
    int trump = suit::None;  // named by the bid winner, when it is not spades by rule
    const char* named = "";
};

class Bubbles : public OnlineTable, public testing::WithParamInterface<Bubble> {};

TEST_P(Bubbles, SayTheBidAndTheTrumpOverTheSeat) {
    const Bubble& bubble = GetParam();
    ASSERT_OK(Deal(bubble.variant, 1));
    ASSERT_OK(Bid({{0, bubble.bid}}));
    Settle();
    EXPECT_EQ(Phone(0).Text("ChatUser1"), bubble.said);
    // A pass names no trump, and with Spades the trump is fixed by rule, so these cases end with
    // the bid.
    if (bubble.trump == suit::None) return;
    ASSERT_OK(Tap({{0, "T" + QString::number(bubble.trump)}}));
    Settle();
    EXPECT_EQ(Phone(0).Text("ChatUser1"), bubble.named);
}
// The first two cases share the bid of 0, which is a pass in one variant and a promise to take no
// trick in the other.
INSTANTIATE_TEST_SUITE_P(, Bubbles,
                         testing::Values(Bubble{Variant::Auction, 0, "Pas"},
                                         Bubble{Variant::Spades, 0, "El Almaz"},
                                         Bubble{Variant::Auction, 13, "13", suit::Clubs, "Koz Sinek"},
                                         Bubble{Variant::Auction, 13, "13", suit::Hearts, "Koz Kupa"},
                                         Bubble{Variant::Auction, 13, "13", suit::Spades, "Koz Maça"},
                                         Bubble{Variant::Auction, 13, "13", suit::Diamonds, "Koz Karo"}));

TEST(HighBids, ATenthOfAnyBalanceIsALoss) {
    // The tenth is cut towards zero, so 1,234.5 becomes 1,234. The result is negative for a
    // balance below zero too, and 50 billion must not overflow.
    EXPECT_EQ(GetDownRatio(12'345), -1'234);
    EXPECT_EQ(GetDownRatio(-99), -9);
    EXPECT_EQ(GetDownRatio(50'000'000'000), -5'000'000'000);
}

TEST_F(OnlineTable, AThirdHighBidAfterTwoFailuresCostsExactlyThePenaltyAndPasses) {
    ASSERT_OK(Deal(Variant::Auction, 2));
    OnlinePlayer& bidder = party_[1];
    bidder.Hands.Bid = 13;
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Table(1).CustomMyGameCount == 2; }, 400));
    EXPECT_EQ(bidder.Messages.count("Yüksek ihale! Çıkış yaparsanız sistem sizi yasaklayabilir!"), 2);
    // The mark for a high bid is kept at the bidder's own table and not at the others.
    EXPECT_EQ(Table(1).HighBid.GetHasBigThinkC(), 13);
    EXPECT_EQ(Table(0).HighBid.GetHasBigThinkC(), 0);

    // Set after the two failed hands and before the third bid, so that the loss can be checked to
    // the point: 50,000 less 15,000 leaves 35,000.
    party_.SetCoins(bidder, 50'000);
    ASSERT_OK(party_.RunUntil([&] { return Table(1).IsBeginGame; }));
    // The third 13 is not accepted: the table counts it as a pass.
    EXPECT_EQ(Seen().seats[1].bid, 0);
    EXPECT_TRUE(
        bidder.Messages.contains("2 El yüksek batma cezası " + FormatNumber(15'000, 0) + " puan düşüldü!"));
    EXPECT_EQ(Phone(1).Statics().Coin, 35'000);
    EXPECT_EQ(party_.StoredCoins(bidder), 35'000);

    // Two hands later it no longer counts against leaving.
    bidder.Hands.Bid = 0;
    ASSERT_OK(party_.RunUntil([&] { return Table(1).CustomMyGameCount == 4; }, 400));
    EXPECT_EQ(Table(1).HighBid.GetHasBigThinkC(), 0);
}

TEST_F(OnlineTable, AHighBidThatCameWithinThreeTricksIsExcused) {
    ASSERT_OK(Deal(Variant::Auction, 2));
    ASSERT_OK(Bid({{0, 13}}));
    EXPECT_EQ(Table(0).HighBid.GetHasBigThinkC(), 13);
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Table(0).HandFinishComplate; }, 200));
    // Ten tricks for a bid of 13 is exactly three short, the limit that is still excused. It is
    // written in while the finished hand is being settled, and the mark is read once that is over.
    Table(0).At(0).CurrentWin = 10;
    ASSERT_OK(party_.RunUntil([&] { return !Table(0).HandFinishComplate; }));
    EXPECT_EQ(Table(0).HighBid.GetHasBigThinkC(), 0);
}

TEST_F(OnlineTable, SittingDownWithRichPlayersAgainAndAgainIsNoticed) {
    ASSERT_OK(party_.Seat({Variant::ThreeSeats, false}, 3));
    party_.SetCoins(party_[1], 60'000);
    // Raises the count by hand, so that one start of a match is enough to bring the warning.
    for (int seat = 0; seat < 3; ++seat) Phone(seat).Statics().UserJoinRoomCount = 2;
    ASSERT_OK(party_.RunUntil([&] { return Everybody(&MatchTable::InitilazeStartNewGame); }));
    EXPECT_TRUE(Phone(0).Statics().ShowWarningJoin);
    EXPECT_TRUE(party_[0].Session()->Coins.isPenaltyPointControlMe);
    // The player with 60,000 is the rich one and is not marked, unlike the one who sat down with
    // them.
    EXPECT_FALSE(party_[1].Session()->Coins.isPenaltyPointControlMe);
}

}  // namespace
}  // namespace koz
