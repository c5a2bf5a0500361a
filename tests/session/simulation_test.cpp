#include <sstream>

#include "services/db_paths.h"
#include "session_fixture.h"
#include "sim/coin_audit.h"
#include "sim/room_hopping.h"

namespace koz::sim {
namespace {

class FaultyMatches : public testing::TestWithParam<OnlineSetup> {};

TEST_P(FaultyMatches, NeitherDivergeNorStallNorLoseCoins) {
    std::ostringstream log;
    const OnlineTally tally = PlayOnline(GetParam(), log);
    EXPECT_EQ(tally.Failures(), 0) << log.str();
    EXPECT_EQ(tally.matches, GetParam().matches);
    EXPECT_GT(tally.compared, 0);
    // Each cut's end is judged as it comes; these make sure that the cuts and the rejoins happen at all.
    EXPECT_GT(tally.drops, 0) << "no player was cut off at a table";
    EXPECT_GT(tally.rejoins, 0) << "no cut ended back in the seat";
    EXPECT_LE(tally.rejoins, tally.drops);
}

// Every variant and every listener.
INSTANTIATE_TEST_SUITE_P(Seeds, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Auction, false}, 3, 3, 2, true},
                                         OnlineSetup{{Variant::Spades, false}, 2, 4, 2, true},
                                         OnlineSetup{{Variant::ThreeSeats, false}, 3, 5, 2, true},
                                         OnlineSetup{{Variant::Partners, true}, 4, 6, 2, true}),
                         [](const auto& test) { return test.param.kind.Scene().toStdString(); });

// In the second match a player leaves within the second between the user record's fee and the phone's.
INSTANTIATE_TEST_SUITE_P(CustomFeeOnLeaving, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::ThreeSeats, true}, 4, 303, 3, true}));

// In the seventh match a newcomer holds a seat by its claim alone when the deal comes, and the clients must
// count that seat alike whenever they apply the deal.
INSTANTIATE_TEST_SUITE_P(LateSeatAtTheDeal, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Spades, false}, 4, 20300, 7, true}));

// A run whose fifth match had a player, whose rejoin failed as the phone took the fee, sign in again before
// the user record took it, until the simulated players changed their habits.
INSTANTIATE_TEST_SUITE_P(FeeAroundASignIn, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Auction, false}, 4, 20015, 5, true}));

// A run whose seventh match had a player cut off as it ended sign in again while its award waited to be
// sent once more, until the simulated players changed their habits.
INSTANTIATE_TEST_SUITE_P(AwardAroundASignIn, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Partners, true}, 4, 20069, 8, true}));

// In the second match a player taps to leave just as its rejoin ends, before its phone is back in the room,
// and agrees to a question that names no penalty although one is due.
INSTANTIATE_TEST_SUITE_P(LeaveAskedAsARejoinEnds, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::ThreeSeats, true}, 4, 43075, 2, true}));

// In the eighth match a friend, cut off while it waited to play on, comes back to a running match with the
// invitation button still in view over one of its bids.
INSTANTIATE_TEST_SUITE_P(InviteButtonOverTheBids, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::ThreeSeats, true}, 4, 45077, 10, true}));

// In the third match a slow phone, whose connection to the database was lost with operations on their way,
// could get no answer from it again, so that the user record never took the random room's fee.
INSTANTIATE_TEST_SUITE_P(SlowDatabaseAfterALoss, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Auction, false}, 4, 47008, 5, true}));

// In the seventh match two players sit down at once, and the later one finds no seat at first.
INSTANTIATE_TEST_SUITE_P(SeatRace, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Partners, true}, 4, 52, 10, true}));

// In the third match a player who was warned of hopping opens the table's menu in a room that two have just
// left, and only then taps to leave, once one of them has come back; the warning stays due, as the menu asks
// nothing.
INSTANTIATE_TEST_SUITE_P(MenuOpenedBeforeLeaving, FaultyMatches,
                         testing::Values(OnlineSetup{{Variant::Partners, true}, 4, 47032, 3, true}));

bool Seen(const std::map<QString, int>& counts, const char* kind) {
    const auto count = counts.find(kind);
    return count != counts.end() && count->second > 0;
}

// A few short runs see every way of leaving a table that costs: after a bid of 13 and of 10 or more, as one
// who hops from room to room, and the phone's 500. In the first, two friends at two tables invite each other,
// and the invited one leaves for it or stays, each time through the leave question; in the second, an
// invitation is accepted as the match begins, and the question names a penalty.
TEST(EveryWayOut, IsSeenInAFewShortRuns) {
    std::ostringstream log;
    OnlineTally tally;
    for (const OnlineSetup& setup : {OnlineSetup{{Variant::Auction, true}, 4, 16000, 3, true},
                                     OnlineSetup{{Variant::ThreeSeats, true}, 4, 21110, 6, true},
                                     OnlineSetup{{Variant::Auction, false}, 4, 101, 5, true}}) {
        tally += PlayOnline(setup, log);
    }
    EXPECT_EQ(tally.Failures(), 0) << log.str();
    for (const char* outcome : {"left", "stayed", "in_match", "penalty_named"})
        EXPECT_TRUE(Seen(tally.invitations, outcome)) << outcome;
    for (const char* tier : {"13", "10", "hopping", "500"}) EXPECT_TRUE(Seen(tally.leaves, tier)) << tier;
}

struct TwoPlayers {
    TwoPlayers() {
        party.Arrive();
        party.Arrive();
    }
    Party party;
};

// Two players, watched by the referee and the coin audit.
class Watched : public testing::Test, protected TwoPlayers {
protected:
    std::ostringstream log;
    Referee referee{party, {kRandomAuction, 2}, log};
    CoinAudit audit{party, referee};
};

TEST_F(Watched, TheRefereeNoticesWhatItIsThereFor) {
    const auto watch = [&](double seconds) {
        party.RunUntil([&] { return referee.Update(), audit.Update(), false; }, seconds);
    };
    for (OnlinePlayer& player : party.Players()) ASSERT_OK(party.Send(player, kRandomAuction));
    watch(60);
    ASSERT_EQ(referee.Tally.Failures(), 0) << log.str();

    party[0].Table()->MyCardMemory.MyScoreTable[0].AddValue(1);
    watch(5);
    EXPECT_GT(referee.Tally.diverged, 0);

    party[1].Table()->HandFinishComplate = true;
    party[1].Table()->StopPlaying();
    party[0].Table()->HandFinishComplate = true;
    party[0].Table()->StopPlaying();
    watch(50);
    EXPECT_GT(referee.Tally.stalled, 0);

    audit.Check();
    EXPECT_EQ(referee.Tally.coin_errors, 0) << log.str();
    party.SetCoins(party[0], party.StoredCoins(party[0]) - 500);
    audit.Check();
    EXPECT_EQ(referee.Tally.coin_errors, 1);

    // A second fee for the match, although balance and log agree on it.
    const QString log_entry = db::Path(db::kScoreLog, party[0].Phone.Statics().ServerUserId, "again");
    party.GetWorld().Server().Write(log_entry, QJsonObject{{"proc", "RemoveBegin"}, {"val", "-500"}});
    audit.Check();
    EXPECT_EQ(referee.Tally.coin_errors, 2);
    EXPECT_NE(log.str().find("has an entry that nothing explains: RemoveBegin -500"), std::string::npos)
        << log.str();
}

// Without a recent high bid of 10 or more, leaving costs the phone's 500 to one who has not hopped between
// rooms: neither a high bid's price nor the hopper's.
TEST_F(Watched, TheLeavePenaltyIsHeldToThePricesThatThePlayersBidsAllow) {
    for (OnlinePlayer& player : party.Players()) ASSERT_OK(party.Send(player, kRandomAuction));
    party.Run(10);
    OnlinePlayer& player = party[0];
    const qint64 coins = player.Phone.Statics().Coin;
    const qint64 base = -(coins / 10);
    for (const auto& [penalty, allowed] :
         {std::pair{-500LL, true}, {base - 2'000, false}, {base - 10'000, false}, {base - 20'000, false}}) {
        const int errors = referee.Tally.coin_errors;
        const QString question = QString("%1 Ceza puanı uygulanacaktır. Emin misiniz?").arg(penalty);
        player.Answers.push_back({question, coins, coins});
        audit.Update();
        EXPECT_EQ(referee.Tally.coin_errors - errors, allowed ? 0 : 1) << penalty << log.str();
    }
}

// A room with the local player as number 1 and others showing these coins.
Room RoomOf(int max_players, const std::vector<double>& others) {
    Room room{.max_players = max_players};
    room.players.push_back({.number = 1, .properties = {{"C", 0.0}}});
    for (const double coins : others)
        room.players.push_back({.number = room.PlayerCount() + 1, .properties = {{"C", coins}}});
    return room;
}

// Who is rich depends on the player's own balance: anybody to the poorest, and otherwise whoever has more
// than half of it or at least 20,000 up to a balance of 50,000 and 100,000 above.
TEST(RoomHopping, AFullRoomCountsWithTwoPlayersWhoAreRichByTheOwnBalance) {
    struct Case {
        qint64 own;
        std::vector<double> others;
        int max_players;
        bool counts;
    };
    for (const auto& [own, others, max_players, counts] : std::vector<Case>{
             {10'000, {0, 0, 0}, 4, true},
             {30'000, {15'001, 15'001, 0}, 4, true},
             {30'000, {15'000, 15'000, 19'999}, 4, false},
             {40'000, {20'000, 20'000, 0}, 4, true},
             {40'000, {20'000, 20'001, 0}, 5, false},  // Not full.
             {150'000, {75'001, 100'000, 0}, 4, true},
             {150'000, {75'000, 99'999, 0}, 4, false},
         }) {
        RoomHopping hopping;
        const Room room = RoomOf(max_players, others);
        for (int match = 0; match < 3; ++match) {
            hopping.Deal(room, 1, own);
            hopping.NewMatch();
        }
        EXPECT_EQ(hopping.Hopping(true), counts) << own << " " << hopping.ToText().toStdString();
    }
}

// The third rich room in a row makes the player a hopper until the next countdown or table, and only in a
// room that lacks at most one player. A finished hand, or a leave from an emptier room once warned, starts
// the row again; the warning is shown once.
TEST(RoomHopping, TheRowOfRichRoomsEndsAtAFinishedHandOrAnEmptierRoom) {
    const Room rich = RoomOf(4, {50'000, 50'000, 50'000});
    const auto sit_down = [&](RoomHopping& hopping, int rooms) {
        for (int room = 0; room < rooms; ++room) {
            hopping.NewScene();
            hopping.Deal(rich, 1, 1'000);
            hopping.Deal(rich, 1, 1'000);  // A second deal of the same match counts for nothing.
        }
    };
    RoomHopping hopping;
    sit_down(hopping, 3);
    EXPECT_TRUE(hopping.Hopping(true));
    EXPECT_FALSE(hopping.Hopping(false));
    hopping.Countdown();
    EXPECT_FALSE(hopping.Hopping(true));

    RoomHopping finished;
    sit_down(finished, 2);
    finished.HandOver();
    sit_down(finished, 2);
    EXPECT_FALSE(finished.Hopping(true));
    sit_down(finished, 1);
    EXPECT_TRUE(finished.Hopping(true));
    finished.NewScene();
    EXPECT_FALSE(finished.Hopping(true));

    RoomHopping forgiven;
    sit_down(forgiven, 2);
    forgiven.AsksToLeave(false);
    EXPECT_FALSE(forgiven.Warned());
    sit_down(forgiven, 2);
    EXPECT_FALSE(forgiven.Hopping(true));

    RoomHopping warned;
    sit_down(warned, 2);
    EXPECT_TRUE(warned.Warned());
    EXPECT_FALSE(warned.Warned());
    warned.AsksToLeave(false);
    sit_down(warned, 1);
    EXPECT_TRUE(warned.Hopping(true));
}

// A high bid that came close is forgiven at the hand's last card, but the table forgives it only once the
// last trick has been collected, so until the next deal the bid may still count.
TEST(HighBidReckoning, AForgivenBidMayCountUntilTheNextDeal) {
    HighBidReckoning bids;
    TableSnapshot table{.seats = std::vector<TableSnapshot::Seat>(4), .played = {MyCard{}}};
    table.seats[0].hand = {MyCard{}};
    bids.Note(table, 0, Variant::Auction);
    EXPECT_FALSE(bids.Bid(10, Variant::Auction, 5'000, 2));
    EXPECT_EQ(bids.RecentAsTheTableMayHaveIt(), std::vector{10});

    table.seats[0] = {.bid = 10, .tricks = 7};
    bids.Note(table, 0, Variant::Auction);
    EXPECT_EQ(bids.RecentAsTheTableMayHaveIt(), (std::vector{0, 10}));

    table.seats[0].hand = {MyCard{}};
    table.played.clear();
    bids.Note(table, 0, Variant::Auction);
    EXPECT_EQ(bids.RecentAsTheTableMayHaveIt(), std::vector{0});
}

}  // namespace
}  // namespace koz::sim
