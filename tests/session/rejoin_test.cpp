#include "session_fixture.h"

namespace koz {
namespace {

bool IsRejoining(const OnlinePlayer& player) {
    return player.Table() && player.Session()->Rejoin.TryReConnection;
}

Outcome DropAndReturn(Party& party, const OnlinePlayer& player, double seconds,
                      CutKind kind = CutKind::Noticed) {
    player.Phone.GetNetwork().Cut(seconds, kind);
    const Outcome dropped = party.RunUntil([&] { return IsRejoining(player); }, 15);
    if (!dropped) return dropped;
    party.RunUntil([&] { return !IsRejoining(player); }, 30);
    return player.Table() && RoomsOf(player).InRoom() ? Outcome{} : Outcome{"it did not get back in"};
}

TEST(Rejoin, TenSecondsAwayEndInTheSameSeatAtTheSameTable) {
    for (const CutKind kind : {CutKind::Noticed, CutKind::NoticedByClient}) {
        Party party;
        ASSERT_OK(party.Seat(kRandomAuction, 2));
        ASSERT_OK(HoldTurn(party, party[0], Step::Card));
        party[0].Plays = true;
        const TableSnapshot before = TableOf(party[1]);
        ASSERT_OK(DropAndReturn(party, party[1], 10, kind));
        ASSERT_OK(HoldTurn(party, party[0], Step::Card));
        Settle(party);
        EXPECT_EQ(party[1].Table()->NetWorkUserID, 2);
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
    RoomsOf(player).Disconnected.Listen(&player, [&tries](DisconnectCause) { ++tries; });
    player.Phone.GetNetwork().Cut(60);
    player.Phone.Wait(10.5);
    EXPECT_EQ(player.Phone.Text("ReTryText"), "Kalan Süre : 15");
    EXPECT_THAT(tries, testing::AllOf(testing::Ge(5), testing::Le(12)));
    ASSERT_OK(IsTold(party, player, lobby_message::RejoinFailed, 16));
}

TEST(Rejoin, EndsInTheLobbyWhenTheRoomIsGoneOrTooFarAhead) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 1));
    party[0].Phone.GetNetwork().Cut(3);
    ASSERT_OK(IsTold(party, party[0], lobby_message::RoomClosed));

    ASSERT_OK(party.Seat(kRandomAuction, 1));
    ASSERT_OK(party.Send(party[0], kRandomAuction));
    ASSERT_OK(HoldTurn(party, party[1], Step::Card));
    party[0].Phone.GetNetwork().Cut(20);
    party[1].Table()->MyCardMemory.UserTypeList[1] = SeatKind::Robot;  // So that nobody waits for the seat.
    party[1].Plays = true;
    ASSERT_OK(IsTold(party, party[0], lobby_message::TurnPassedTwice));
}

TEST(Rejoin, ReplaysEvenTheRoomsVeryFirstStep) {
    Party party;
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    OnlinePlayer& last = party.Arrive();
    last.AnswersReady = false;
    ASSERT_OK(party.Send(last, kCustomThreeSeats));
    const qint64 start = party.StoredCoins(party[0]);
    last.AnswersReady = true;
    ASSERT_OK(DropAndReturn(party, party[0], 6));
    party.Run(5);
    EXPECT_TRUE(party[0].Table()->IsUserReady);
    EXPECT_EQ(party.StoredCoins(party[0]), start - GetMyEntryScore(last.Table()->MaxRoomAward));
}

TEST(Rejoin, AReadyTapThatTheConnectionLostStillCounts) {
    Party party;
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    OnlinePlayer& last = party.Arrive();
    last.AnswersReady = false;
    ASSERT_OK(party.Send(last, kCustomThreeSeats));
    last.Phone.GetNetwork().SetDelay(1, 1);
    ASSERT_OK(last.Phone.Tap("IsReadyButton"));
    ASSERT_OK(DropAndReturn(party, last, 2));
    ASSERT_OK(party.RunUntil([&] { return last.Table()->IsUserReady; }, 15));
}

}  // namespace
}  // namespace koz
