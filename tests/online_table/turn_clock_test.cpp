/*
 * Checks how long a turn lasts for a person, a robot and a person without connection, which move
 * is made when time runs out, and what becomes of a tap that competes with the clock. RoomKeys
 * gives the room's shared values and Seen one client's view of the game, while Forced and
 * ChooseOnline predict the move to expect. SecondSeatLeads deals, bids and names the trump, so
 * that its tests start with seat 1 about to lead.
 */
#include "core/robot_turn.h"
#include "online_fixture.h"

namespace koz {
namespace {

// Seconds by which a measured turn may miss its nominal length: 17.6 to 18.4 passes for 18.
constexpr double kLatency = 0.4;

bool IsAtHome(const TableCard& card) {
    return QLineF(card.GetObject().Position(), card.FirstPos).length() < 0.01;
}

TEST_F(OnlineTable, AnIdlePlayerPassesAfterEighteenSecondsAndARobotMovesAtOnce) {
    ASSERT_OK(Deal(Variant::Auction, 1));
    // Read before SecondsOfTurn lets the turn end, because the history entry written for the pass
    // must carry the next number.
    const int sequence = RoomKeys()["H"].toInt() + 1;
    EXPECT_NEAR(SecondsOfTurn(), 18, kLatency);
    EXPECT_FALSE(Phone(0).Shown("ButtonPanel"));
    EXPECT_EQ(RoomKeys()["W1"], 0);
    EXPECT_EQ(RoomKeys()["Y"], 1);
    EXPECT_EQ(RoomKeys()[room_key::History(RoomKeys()["SR"].toInt())],
              QString(R"({"S":%1,"P":"1","V":"0","U":"1"})").arg(sequence));

    EXPECT_NEAR(SecondsOfTurn(), 0.6, kLatency);
    EXPECT_TRUE(RoomKeys().contains("W2"));
    EXPECT_EQ(RoomKeys()["Y"], 1);  // A robot is nobody's missed turn.
}

TEST_F(OnlineTable, TheClockNamesTheTrumpAndCompletesTheExchange) {
    ASSERT_OK(Deal(Variant::ThreeSeats, 1));
    ASSERT_OK(Bid({{0, 16}}));
    ASSERT_OK(party_.RunUntil(Step::Exchange));
    EXPECT_EQ(Seen().trump, Table(0).Forced.Trump(0));
    EXPECT_FALSE(Phone(0).Shown("TrumpButtonPanel"));

    // The robot would never bury the highest card.
    const MyCard picked = std::ranges::max(Seen().seats[0].hand, {}, &MyCard::Value);
    // The prediction is read while the exchange is still open. Only one card is tapped below, so
    // the clock has to add this one and keep the player's own choice; two cards of its own
    // choosing would leave the picked one in the hand.
    const MyCard robots = Table(0).Forced.Burial(0).front();
    ASSERT_OK(Phone(0).Tap(CardAt(0, picked).GetObject()));
    ASSERT_OK(party_.RunUntil([&] { return Table(0).IsBeginGame; }));
    for (const MyCard& card : {picked, robots})
        EXPECT_FALSE(GetCard(card.Type, card.Value, Seen().seats[0].hand));
    EXPECT_EQ(Seen().seats[0].hand.size(), 16U);
    EXPECT_FALSE(Phone(0).Shown("ChoiceTreeButton"));
}

// The others see the undealt cards go to the bid winner as placeholders.
TEST_F(OnlineTable, AnExchangeGoesOnWithoutAPlaceholderThatIsGone) {
    ASSERT_OK(Deal(Variant::ThreeSeats, 2));
    ASSERT_OK(Bid({{0, 16}}));
    ASSERT_OK(party_.RunUntil(Step::Exchange));
    for (const char* gone : {"Null1", "Null4"}) Phone(1).Find(gone)->SetActive(false);
    ASSERT_OK(party_.RunUntil([&] { return Table(0).IsBeginGame && Table(1).IsBeginGame; }));
    EXPECT_EQ(Seen(1).seats[0].hand, Seen(0).seats[0].hand);
    EXPECT_FALSE(Table(1).HandFinishComplate);
    // The missing placeholders are reported to the server's error list, and the exchange still
    // completes with equal hands on both clients.
    EXPECT_TRUE(party_.GetWorld().Server().Read("errorlist/XLogD").isObject());
    EXPECT_TRUE(party_.GetWorld().Server().Read("errorlist/SetChangeCardD").isObject());
}

// Two people, and the second is about to lead.
class SecondSeatLeads : public OnlineTable {
protected:
    void SetUp() override {
        ASSERT_OK(Deal(Variant::Auction, 2));
        ASSERT_OK(Bid({{0, 0}, {1, 13}}));
        ASSERT_OK(Tap({{1, "T3"}}));
        Settle();
        Cards legal = Seen().seats[1].hand;
        std::erase_if(legal, [](const MyCard& card) { return card.Type == suit::Spades; });
        // Spades may not be led here, which the first test checks card by card, so both cards come
        // from the other suits. Among equal values the first in hand order is taken.
        lowest_ = std::ranges::min(legal, {}, &MyCard::Value);
        highest_ = std::ranges::max(legal, {}, &MyCard::Value);
    }

    MyCard lowest_, highest_;
};

TEST_F(SecondSeatLeads, GreyCardsAndCardsOutOfTurnAreNotPlayed) {
    for (TableCard* card : Table(1).UserCard->HandOf(1)) {
        // IsSelected marks the cards that may not be played. Only those are tapped, as a tap on a
        // legal card would be a real move.
        EXPECT_EQ(card->IsSelected, card->Type == suit::Spades);
        if (!card->IsSelected) continue;
        ASSERT_OK(Phone(1).Tap(card->GetObject()));
    }
    ASSERT_OK(Phone(0).Tap(Table(0).UserCard->HandOf(0).back()->GetObject()));
    Phone(1).Drag({50, 400}, {500, 400}, 0.05);  // Offline, this swipe deals anew.
    Settle();
    EXPECT_FALSE(RoomKeys().contains("X0"));

    ASSERT_OK(Phone(1).Tap(CardAt(1, highest_).GetObject()));
    // Shorter than the 0.6 seconds of a robot's turn, so seat 2 has not yet answered when the keys
    // are read.
    Phone(1).Wait(0.3);
    EXPECT_EQ(RoomKeys()["X0"], CardObjectName(highest_));
    EXPECT_EQ(RoomKeys()["T"], 2);
    EXPECT_EQ(Seen(1), Seen(0));
}

TEST_F(SecondSeatLeads, ATapThatLosesToTheClockReturnsToTheHand) {
    TableCard& tapped = CardAt(1, highest_);
    const int order = tapped.GetObject().GetWorldSprite()->order;
    // With less than 0.3 seconds left and a delay of 0.6, the tap cannot reach the room before the
    // turn runs out. The card leaves the hand on the phone at once all the same, and has to come
    // back when the clock's card wins.
    ASSERT_TRUE(Phone(1).WaitUntil([&] { return Clock(1).remainingTime < 0.3; }));
    Phone(1).GetNetwork().SetDelay(0.6, 0.6);
    ASSERT_OK(Phone(1).Tap(tapped.GetObject()));
    Phone(1).Wait(0.3);
    EXPECT_FALSE(IsAtHome(tapped));

    party_.Run(5);
    EXPECT_EQ(Seen(1).played.front(), lowest_);
    EXPECT_TRUE(IsAtHome(tapped));
    EXPECT_EQ(tapped.GetObject().GetWorldSprite()->order, order);
    EXPECT_EQ(Seen(1), Seen(0));
}

TEST_F(SecondSeatLeads, ATapOnADeadConnectionCanBeMadeAgain) {
    // With a silent cut the client is not told that its connection is gone, so the tap is made as
    // usual and only the later Connection1 sign shows the trouble.
    Phone(1).GetNetwork().Cut(60, CutKind::Silent);
    ASSERT_OK(Phone(1).Tap(CardAt(1, highest_).GetObject()));
    ASSERT_OK(party_.RunUntil([&] { return Phone(1).Shown("Connection1"); }, 7));
    Phone(1).GetNetwork().Cut(1, CutKind::NoticedByClient);
    ASSERT_OK(party_.RunUntil([&] { return party_[1].HasTurn(); }, 5));
    Settle();
    EXPECT_FALSE(Phone(1).Shown("Connection1"));
    ASSERT_OK(Phone(1).Tap(CardAt(1, highest_).GetObject()));
    Settle();
    EXPECT_EQ(Seen(0).played.at(0), highest_);
}

TEST_F(SecondSeatLeads, ARobotTakesOverTheTurnOfAPlayerWhoLeaves) {
    party_[1].WantsOut = true;
    ASSERT_OK(party_.RunUntil([&] { return party_[1].Session()->Exit.HasLeftRoom; }));
    // Far below the 18 seconds of an idle person, so the leaver's turn is not simply left to run
    // out.
    EXPECT_LT(SecondsOfTurn(), 4);
    EXPECT_EQ(Phone(0).Text("User2T"), Table(0).AllUsers.MyUserNameList.GetUserName(1));
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Clock(0).RunsFor(1); }));
    EXPECT_FLOAT_EQ(Clock(0).SecondsPerTurn, 0.6F);
}

TEST_F(SecondSeatLeads, ARobotChoosesAfterSevenSecondsForAPlayerWithoutConnection) {
    ASSERT_OK(Phone(1).Tap(CardAt(1, highest_).GetObject()));
    ASSERT_OK(PlayUpTo(0));
    Phone(1).GetNetwork().Cut(60);
    ASSERT_OK(party_.RunUntil([&] { return Phone(0).Shown("Connection2"); }, 15));
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Clock(0).RunsFor(1); }));
    // Predicted before SecondsOfTurn plays the turn out, since the state has moved on afterwards.
    const MyCard robots = ChooseOnline(Table(0).State(), 1);
    EXPECT_NEAR(SecondsOfTurn(), 7, kLatency);
    EXPECT_EQ(Seen().played.back(), robots);
}

TEST_F(SecondSeatLeads, ANonsenseStepNeitherSwallowsATapNorStopsTheClock) {
    Phone(1).GetNetwork().SetDelay(0.4, 0.4);
    ASSERT_OK(Phone(1).Tap(CardAt(1, highest_).GetObject()));
    RoomClient& rogue = party_[0].Session()->Rooms;
    // The step carries the current number and a start time a million seconds ahead. The delay on
    // Phone(1) lets it overtake the tap, so the card must return to the hand; a clock that
    // believed the start time would not play within the 20 seconds allowed below.
    RoomWrite write{{{room_key::StartTime, rogue.NetworkTime() + 1e6}}};
    write.SetStep(RoomKeys(), {Clock(1).SenkronNumber, Step::Card});
    rogue.SetRoomProperties(write.changes);
    Settle();
    EXPECT_TRUE(IsAtHome(CardAt(1, highest_)));
    ASSERT_OK(party_.RunUntil([&] { return !Seen().played.empty(); }, 20));
}

}  // namespace
}  // namespace koz
