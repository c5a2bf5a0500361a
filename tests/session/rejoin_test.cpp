/*
 * Cuts a seated player's connection and checks how the session ends: back in the same seat with
 * the missed steps replayed, or in the lobby with a reason. DropAndReturn drives most of the
 * tests, by waiting for the loss to be noticed and then for the tries to end. What the others do
 * during the cut decides what there is to replay, so the tests set the turn, the readiness flags
 * and the delays before the connection goes.
 */
#include "session_fixture.h"

namespace koz {
namespace {

// False without a table too, so a player sent back to the lobby counts as done trying.
bool IsRejoining(const OnlinePlayer& player) {
    return player.Table() && player.Session()->Rejoin.TryReConnection;
}

Outcome DropAndReturn(Party& party, const OnlinePlayer& player, double seconds,
                      CutKind kind = CutKind::Noticed) {
    player.Phone.GetNetwork().Cut(seconds, kind);
    // A loss may be noticed late. Without this wait the next one would end at once, before any try
    // had begun.
    const Outcome dropped = party.RunUntil([&] { return IsRejoining(player); }, 15);
    if (!dropped) return dropped;
    party.RunUntil([&] { return !IsRejoining(player); }, 30);
    // The tries also stop when they are given up, so being in the room with a table is what counts
    // as success.
    return player.Table() && RoomsOf(player).InRoom() ? Outcome{} : Outcome{"it did not get back in"};
}

TEST(Rejoin, TenSecondsAwayEndInTheSameSeatAtTheSameTable) {
    for (const CutKind kind : {CutKind::Noticed, CutKind::NoticedByClient}) {
        Party party;
        ASSERT_OK(party.Seat(kRandomAuction, 2));
        ASSERT_OK(HoldTurn(party, party[0], Step::Card));
        // The other player goes on during the absence, so that there are steps to replay.
        party[0].Plays = true;
        const TableSnapshot before = TableOf(party[1]);
        ASSERT_OK(DropAndReturn(party, party[1], 10, kind));
        ASSERT_OK(HoldTurn(party, party[0], Step::Card));
        Settle(party);
        EXPECT_EQ(party[1].Table()->NetWorkUserID, 2);
        // Guards the comparison below: had nothing happened meanwhile, equal tables would prove
        // little.
        EXPECT_NE(TableOf(party[1]), before);
        EXPECT_EQ(TableOf(party[1]), TableOf(party[0]));
        EXPECT_FALSE(party[1].Phone.Shown("ReconnectDialog"));
    }
}

// A try that goes out during the cut waits long for its answer, so the last one may still be under way when
// the time is up; it is let finish.
TEST(Rejoin, ACutJustShortOfTwentySecondsEndsInTheSeatOnASlowNetwork) {
    for (const double seconds : {16, 17, 18, 19}) {
        Party party;
        ASSERT_OK(party.Seat(kRandomAuction, 2));
        ASSERT_OK(HoldTurn(party, party[0], Step::Card));
        // Slowed down only once the hand is running, so that seating and dealing take their usual
        // time.
        party[1].Phone.GetNetwork().SetDelay(1, 2);
        ASSERT_TRUE(DropAndReturn(party, party[1], seconds, CutKind::NoticedByClient)) << seconds;
        EXPECT_EQ(party[1].Table()->NetWorkUserID, 2) << seconds;
    }
}

TEST(Rejoin, CountsRealSecondsAndPausesBetweenTries) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 2));
    OnlinePlayer& player = party[1];
    int tries = 0;
    // Counts the loss itself and each try that ends in a disconnection.
    RoomsOf(player).Disconnected.Listen(&player, [&tries](DisconnectCause) { ++tries; });
    player.Phone.GetNetwork().Cut(60);
    player.Phone.Wait(10.5);
    // About 10 of the 25 seconds are gone by the clock, however many tries were made.
    EXPECT_EQ(player.Phone.Text("ReTryText"), "Kalan Süre : 15");
    // In 10.5 seconds, tries one to two seconds apart stay within these bounds, while tries
    // without a pause would far exceed them.
    EXPECT_THAT(tries, testing::AllOf(testing::Ge(5), testing::Le(12)));
    ASSERT_OK(IsTold(party, player, lobby_message::RejoinFailed, 16));
}

TEST(Rejoin, EndsInTheLobbyWhenTheRoomIsGoneOrTooFarAhead) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 1));
    // The only player is away, so the room stands empty and is gone before the connection is back.
    party[0].Phone.GetNetwork().Cut(3);
    ASSERT_OK(IsTold(party, party[0], lobby_message::RoomClosed));

    ASSERT_OK(party.Seat(kRandomAuction, 1));
    // The first player joins the second's room and so takes seat 2.
    ASSERT_OK(party.Send(party[0], kRandomAuction));
    ASSERT_OK(HoldTurn(party, party[1], Step::Card));
    party[0].Phone.GetNetwork().Cut(20);
    // The list counts from 0, so index 1 is seat 2, that of the player who is away.
    party[1].Table()->MyCardMemory.UserTypeList[1] = SeatKind::Robot;  // So that nobody waits for the seat.
    party[1].Plays = true;
    // More has been played in the 20 seconds than the room's history can make up for.
    ASSERT_OK(IsTold(party, party[0], lobby_message::TurnPassedTwice));
}

TEST(Rejoin, ReplaysEvenTheRoomsVeryFirstStep) {
    Party party;
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    OnlinePlayer& last = party.Arrive();
    // Withholds the last ready answer, so that the room has not taken its first step when the cut
    // comes.
    last.AnswersReady = false;
    ASSERT_OK(party.Send(last, kCustomThreeSeats));
    // Read before the match starts, as the fee is taken only then.
    const qint64 start = party.StoredCoins(party[0]);
    // Released just before the cut, so the first step falls into the absence and must reach the
    // player by replay.
    last.AnswersReady = true;
    ASSERT_OK(DropAndReturn(party, party[0], 6));
    party.Run(5);
    EXPECT_TRUE(party[0].Table()->IsUserReady);
    // The replayed start charges the fee, and charges it once.
    EXPECT_EQ(party.StoredCoins(party[0]), start - GetMyEntryScore(last.Table()->MaxRoomAward));
}

TEST(Rejoin, AReadyTapThatTheConnectionLostStillCounts) {
    Party party;
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    OnlinePlayer& last = party.Arrive();
    last.AnswersReady = false;
    ASSERT_OK(party.Send(last, kCustomThreeSeats));
    // With a second of delay, the tap is still on its way when the connection goes.
    last.Phone.GetNetwork().SetDelay(1, 1);
    ASSERT_OK(last.Phone.Tap("IsReadyButton"));
    ASSERT_OK(DropAndReturn(party, last, 2));
    // Nobody taps again here, so the readiness can only come from the first tap.
    ASSERT_OK(party.RunUntil([&] { return last.Table()->IsUserReady; }, 15));
}

// A newcomer's claim lands as the countdown ends, but its seat is confirmed only after the deal, and by then
// another player is away and applies the deal on coming back: both count the newcomer's seat alike.
TEST(Rejoin, AReplayedDealSeatsThePlayersThatTheDealSeated) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 2));
    OnlinePlayer& newcomer = party.Arrive();
    // Nobody plays, so the hand stands still after the deal and the two card memories can be
    // compared at leisure.
    for (OnlinePlayer& player : party.Players()) player.Plays = false;
    const InRoomRoundTimer& clock = *party[0].Table()->MyRoundTimer;
    const auto ending = [&] {
        // Less than 9 seconds are left, which brings the claim close to the end of the countdown.
        return clock.Ready && clock.NowProccess == Step::Countdown && clock.remainingTime < 9;
    };
    ASSERT_OK(party.RunUntil(ending, 40));
    newcomer.Phone.GetNetwork().SetDelay(0.5, 0.5);
    newcomer.Wish = kRandomAuction;
    const auto claiming = [&] { return newcomer.Table() && newcomer.Session()->Seats.IsStartedSitDownSlot; };
    ASSERT_OK(party.RunUntil(claiming, 10));
    // Raised only once the claim is being made, so the confirmation that follows it arrives after
    // the deal.
    newcomer.Phone.GetNetwork().SetDelay(6, 6);
    // Long enough for the second player to miss the deal and the confirmation.
    party[1].Phone.GetNetwork().Cut(15);

    constexpr int kSeat = 3;
    ASSERT_OK(party.RunUntil([&] { return party[0].Table()->InitilazeStartNewGame; }, 10));
    const Room& room = RoomOf(party[0]);
    // The situation the test depends on: the room names the newcomer as holder, but the newcomer's
    // own property does not confirm it yet.
    ASSERT_EQ(room.properties.value(room_key::SeatHolder(kSeat)), RoomsOf(newcomer).LocalPlayer().user_id);
    ASSERT_EQ(FindSeated(room, kSeat), nullptr) << "the seat was confirmed before the deal";
    const auto back_and_dealt = [&] {
        return !party[1].Session()->Rejoin.TryReConnection && party[1].Table()->InitilazeStartNewGame;
    };
    ASSERT_OK(party.RunUntil(back_and_dealt, 30));
    // On the replay the seat is confirmed, unlike at the live deal, so a deal that counted
    // confirmed seats would give two different results.
    ASSERT_NE(FindSeated(RoomOf(party[1]), kSeat), nullptr) << "the seat was not confirmed before the replay";
    const CardMemory& live = party[0].Table()->MyCardMemory;
    const CardMemory& replayed = party[1].Table()->MyCardMemory;
    EXPECT_EQ(replayed.UserTypeList, live.UserTypeList);
    EXPECT_EQ(replayed.UserTypeListReal, live.UserTypeListReal);
    // The claim alone decides: seat 3, at index 2, belongs to a player and not to a robot.
    EXPECT_EQ(live.UserTypeList[kSeat - 1], SeatKind::Player);
}

}  // namespace
}  // namespace koz
