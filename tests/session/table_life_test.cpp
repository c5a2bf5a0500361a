/*
 * Plays short stretches of online matches with simulated players and checks what a table does to
 * them: fees and leave penalties, the rematch clock, kicks, leaving and chat. A test seats a
 * party, runs simulated time up to a moment of interest, and then compares the phone's balance
 * with the one stored on the server, or one player's view of the room with another's. The two
 * balances change at different times, so many run lengths are chosen to fall before, between or
 * after those changes.
 */
#include <QRegularExpression>

#include "core/coin_text.h"
#include "harness/lobby_taps.h"
#include "session_fixture.h"

namespace koz {
namespace {

// The runs bracket the fee, counted from the moment the table is ready: at 38 seconds nobody has
// charged, at 42 the phone has taken 500 and the user record nothing, and at 62 both have taken
// it, still a single time.
TEST(Charges, ARandomRoomTakesItsFeeLateAndOnce) {
    Party party;
    ASSERT_OK(party.Seat(kRandomThreeSeats, 2));
    const OnlinePlayer& player = party[0];
    const qint64 start = party.StoredCoins(player);
    ASSERT_OK(party.RunUntil([&] { return player.Table()->IsUserReady; }));
    party.Run(38);
    EXPECT_EQ(player.Phone.Statics().Coin, start);
    EXPECT_FALSE(player.Session()->Coins.IfPenaltyExit());
    party.Run(4);
    EXPECT_EQ(player.Phone.Statics().Coin, start - 500);
    EXPECT_EQ(party.StoredCoins(player), start);
    // The penalty follows the phone's fee and does not wait for the user record, which is still at
    // its full balance here.
    EXPECT_TRUE(player.Session()->Coins.IfPenaltyExit());
    party.Run(20);
    EXPECT_EQ(party.StoredCoins(player), start - 500);
    // Read from the other player's copy of the room, so the lower balance must have reached the
    // opponent as well.
    EXPECT_EQ(ReadNumber(FindSeated(RoomOf(party[1]), 1)->properties, "C"), start - 500);
}

// The phone takes the fee first and the user record five seconds later. Who leaves before the first pays
// nothing; who leaves between the two pays on both, and then the leave penalty, which only the phone takes.
TEST(Charges, WhoLeavesARandomRoomEarlyPaysItsFeeEverywhereOrNowhere) {
    for (const bool after_phone : {false, true}) {
        Party party;
        ASSERT_OK(party.Seat(kRandomThreeSeats, 2));
        OnlinePlayer& player = party[0];
        const qint64 start = party.StoredCoins(player);
        ASSERT_OK(party.RunUntil([&] { return player.Table()->IsUserReady; }));
        if (after_phone) {
            ASSERT_OK(party.RunUntil([&] { return player.Phone.Statics().Coin < start; }));
        } else {
            // Stops just short of the phone's fee, which falls between 38 and 42 seconds after the
            // table is ready.
            party.Run(38);
        }
        player.WantsOut = true;
        ASSERT_OK(party.RunUntil([&] { return player.RestsInLobby(); }));
        // Outlasts the five seconds between the two charges, so a fee still pending after the
        // leave would show up in the checks.
        party.Run(10);
        const qint64 fee = after_phone ? 500 : 0;
        EXPECT_EQ(party.StoredCoins(player), start - fee) << after_phone;
        EXPECT_EQ(party.ScoreLog(player).size(), after_phone ? 1U : 0U) << after_phone;
        // After the phone's fee, the record ends at start - 500 with one log entry, and the phone
        // at start - 1000: 500 for the fee and 500 for the penalty. Before it, nothing moves.
        EXPECT_EQ(player.Phone.Statics().Coin, start - 2 * fee) << after_phone;
    }
}

// Once the fee is taken, leaving costs the leave penalty, unless the player leads or is left alone.
TEST(Charges, LeavingCostsAPenaltyOnlyBehindTheLeaderAndInCompany) {
    Party party;
    ASSERT_OK(party.Seat(kRandomThreeSeats, 2));
    OnlinePlayer& player = party[0];
    const qint64 start = party.StoredCoins(player);
    ASSERT_OK(party.RunUntil([&] { return player.Phone.Statics().Coin < start; }));
    // A reference to the live score table, so the totals written below are what IfPenaltyExit
    // sees. Row 0 is the player's own: 10 against 5 and 3 leads, 5 against 10 and 3 does not.
    ScoreRows& rows = player.Session()->Context->MyCardMemory.MyScoreTable;
    const auto pays_with = [&](const std::vector<int>& totals) {
        for (std::size_t row = 0; row < totals.size(); ++row) rows.at(row).Value = {totals[row]};
        return player.Session()->Coins.IfPenaltyExit();
    };
    EXPECT_FALSE(pays_with({10, 5, 3})) << "leading";
    EXPECT_FALSE(pays_with({10, 10, 3})) << "level with the leader";
    EXPECT_TRUE(pays_with({5, 10, 3})) << "second";
    EXPECT_TRUE(pays_with({3, 10, 5})) << "last";
    // Takes the invented totals out again before the match runs on.
    for (ScoreTable& row : rows) row.Value.clear();

    party[1].WantsOut = true;
    ASSERT_OK(party.RunUntil([&] { return party[1].RestsInLobby(); }));
    // The table must still count as ready, so that the missing penalty comes from being alone. The
    // same totals, 5, 10 and 3, did cost one while party[1] was there.
    ASSERT_TRUE(player.Table()->IsUserReady);
    EXPECT_FALSE(pays_with({5, 10, 3})) << "alone";
}

TEST(Charges, ACustomRoomStartsWithEverySeatReadyAndChargesOnce) {
    Party party;
    OnlinePlayer& last = party.Arrive();
    const qint64 start = party.StoredCoins(last);
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    last.AnswersReady = false;
    ASSERT_OK(party.Send(last, kCustomThreeSeats));
    party.Run(5);
    // All three seats are taken by now, but one player has not said that it is ready, so the room
    // may not take its first step.
    EXPECT_EQ(StepOf(RoomOf(last).properties), Step::None);

    last.AnswersReady = true;
    ASSERT_OK(party.RunUntil(Step::Countdown));
    // Asks for the start again although the countdown has begun. The balances must still fall by a
    // single fee, and the attempt leaves an entry under errorlist/ismultiplestart.
    last.Session()->Match.StartGameInit();
    party.Run(5);
    const int fee = GetMyEntryScore(last.Table()->MaxRoomAward);
    EXPECT_EQ(party.StoredCoins(last), start - fee);
    EXPECT_EQ(last.Phone.Statics().Coin, start - fee);
    EXPECT_EQ(RoomOf(last).empty_ttl_ms, 30000);
    EXPECT_TRUE(party.GetWorld().Server().Read("errorlist/ismultiplestart").isObject());
}

// The user record takes a custom room's fee at once and the phone a second later, so who leaves within that
// second has paid on both as well.
TEST(Charges, WhoLeavesACustomRoomAsItStartsPaysItsFeeOnThePhoneToo) {
    Party party;
    ASSERT_OK(party.Seat(kCustomThreeSeats, 3));
    OnlinePlayer& player = party[0];
    const qint64 start = party.StoredCoins(player);
    ASSERT_OK(party.RunUntil([&] { return party.StoredCoins(player) < start; }));
    // Proves that the leave falls into the gap: the record has paid and the phone has not. If the
    // phone were charged already, the test would pass without testing anything.
    ASSERT_EQ(player.Phone.Statics().Coin, start);
    player.Session()->Exit.LeaveRoom();
    ASSERT_OK(party.RunUntil([&] { return player.RestsInLobby(); }));
    party.Run(5);
    EXPECT_LT(party.StoredCoins(player), start);
    EXPECT_EQ(player.Phone.Statics().Coin, party.StoredCoins(player));
}

// An award of 2,600 asks for 812.5, which the form once rounded up while the table charged 812.
TEST(Charges, ACustomRoomTakesTheFeeThatTheFormAndTheListShow) {
    Party party;
    OnlinePlayer& host = party.Arrive();
    ASSERT_OK(TapOnPage(host.Phone, Variant::ThreeSeats, "CreateRoomButton"));
    ASSERT_OK(host.Phone.Type("AwardField", "2600"));
    // Keeps the amount as the text shown on the form, so the comparison below covers its rounding
    // and its format.
    const QString form =
        QRegularExpression("Bedeli +(\\S+) Puan").match(host.Phone.Text("AwardInfo")).captured(1);
    ASSERT_OK(host.Phone.Tap("CreateRoomProccButton"));
    ASSERT_OK(party.Send(host, kCustomThreeSeats));
    OnlinePlayer& guest = party.Arrive();
    ASSERT_OK(OpenRoomList(guest.Phone, Variant::ThreeSeats));
    // Read before the guest sits down, while the room is still in the list with free seats.
    const QString row = guest.Phone.Text("RoomEntranceCoin");
    ASSERT_OK(party.Send(guest, kCustomThreeSeats));
    ASSERT_OK(party.Seat(kCustomThreeSeats, 1));

    // Taken with all three seated and before the wait for the countdown, as a custom room charges
    // when it starts. The order is that of party.Players(), which the index below relies on.
    std::vector<qint64> before;
    for (const OnlinePlayer& player : party.Players()) before.push_back(party.StoredCoins(player));
    ASSERT_OK(party.RunUntil(Step::Countdown));
    party.Run(5);
    for (int index = 0; const OnlinePlayer& player : party.Players()) {
        const qint64 paid = before.at(index++) - party.StoredCoins(player);
        EXPECT_EQ(FormatCoins(paid), form);
        EXPECT_EQ("M:" + FormatCoins(paid), row);
    }
}

// Whoever sits down while a custom room waits for its rematch answers waits on the room's time.
TEST(Rematch, ANewcomerWhoIsReadyTakesTheRoomsTime) {
    Party party;
    // Arrives first and is therefore party[0]; the three who are seated next are party[1] to
    // party[3].
    OnlinePlayer& newcomer = party.Arrive();
    ASSERT_OK(party.Seat(kCustomThreeSeats, 3));
    ASSERT_OK(party.RunUntil(Step::Deal));
    for (int i = 1; i <= 3; ++i) party[i].AnswersReady = false;
    // The long limit leaves time for a whole match, since the rematch question comes after it.
    ASSERT_OK(
        party.RunUntil([&] { return party[1].Session()->Clock->NowProccess == Step::AskRematch; }, 900));
    // Frees a seat for the newcomer. The other two stay unready, which keeps the room waiting for
    // answers.
    party[3].Session()->Exit.LeaveRoom();
    party.Run(5);

    newcomer.AnswersReady = false;
    ASSERT_OK(party.Send(newcomer, kCustomThreeSeats));
    std::optional<std::pair<double, double>> clock_and_room;
    // Captures both times at the very moment the newcomer's own readiness comes back from the
    // room, and just once, because a later step could bring the clock into line by itself. A room
    // without a start time yields -1, which cannot pass the checks below.
    RoomsOf(newcomer).PlayerPropertiesChanged.Listen(
        newcomer.Session(), [&](const RoomPlayer& player, const Properties& change) {
            if (player.user_id != RoomsOf(newcomer).LocalPlayer().user_id || !Is(player, Readiness::Ready))
                return;
            if (!change.contains(player_key::kReady) || clock_and_room) return;
            clock_and_room = {newcomer.Session()->Clock->StartTime,
                              ReadNumber(RoomOf(newcomer).properties, room_key::StartTime).value_or(-1)};
        });
    EXPECT_EQ(newcomer.Session()->Clock->StartTime, 0) << "before the first step";
    newcomer.AnswersReady = true;
    ASSERT_OK(party.RunUntil([&] { return clock_and_room.has_value(); }));
    EXPECT_EQ(clock_and_room->first, clock_and_room->second);
    // Rules out that the two agree merely because both are still 0.
    EXPECT_GT(clock_and_room->first, 0);
}

TEST(Charges, AFeeThatFallsDueInALongCutIsPaidAfterTheNextSignIn) {
    Party party;
    ASSERT_OK(party.Seat(kRandomThreeSeats, 2));
    const OnlinePlayer& player = party[0];
    const qint64 start = party.StoredCoins(player);
    ASSERT_OK(party.RunUntil([&] { return player.Table()->IsUserReady; }));
    // By now the phone has taken its fee, and the user record's turn, five seconds after it, falls
    // into the cut. The 70 seconds that follow cover the 40 of the cut and leave 30 to sign in
    // again and pay.
    party.Run(43);
    player.Phone.GetNetwork().Cut(40);
    party.Run(70);
    EXPECT_EQ(party.StoredCoins(player), start - 500);
    EXPECT_EQ(party.ScoreLog(player).size(), 1);
}

TEST(Kicks, TwoForcedTurnsInARowCostTheSeat) {
    Party party;
    ASSERT_OK(party.Seat(kRandomThreeSeats, 2));
    party[1].Plays = false;
    ASSERT_OK(IsTold(party, party[1], lobby_message::MissedTwoTurns, 150));
    // The seat has to be given up everywhere: in the player's own properties, in the room's entry
    // S2, and at the other player's table, where a robot takes over.
    EXPECT_EQ(SeatOf(RoomsOf(party[1]).LocalPlayer()), kNoSeat);
    EXPECT_FALSE(RoomOf(party[0]).properties.contains("S2"));
    EXPECT_EQ(party[0].Table()->MyCardMemory.UserTypeList[1], SeatKind::Robot);
}

TEST(Kicks, SoDoFiveInAllWithOwnMovesBetween) {
    Party party;
    ASSERT_OK(party.Seat(kRandomThreeSeats, 1));
    OnlinePlayer& player = party[0];
    int forced = 0;
    // Alternates the two kinds of turn: a change with Y at 1 is counted as forced and makes the
    // player move by itself next, and one with T at 1 makes it idle again. Two forced turns in a
    // row would end the test early with the other message.
    RoomsOf(player).RoomPropertiesChanged.Listen(&player, [&](const Properties& change) {
        if (change["Y"] == 1) ++forced;
        if (change["Y"] == 1 || change["T"] == 1) player.Plays = change["Y"] == 1;
    });
    ASSERT_OK(IsTold(party, player, lobby_message::MissedFivePlays, 300));
    EXPECT_EQ(forced, 5);
}

TEST(Kicks, OnlyTheOwnerSendsAPlayerAwayAndOwnershipPassesOn) {
    Party party;
    OnlinePlayer& owner = party.Arrive();
    // Sent in alone, before the others, so that the room is its own.
    ASSERT_OK(party.Send(owner, {Variant::Auction, true}));
    ASSERT_OK(party.Seat({Variant::Auction, true}, 2));
    const auto kick = [](const OnlinePlayer& by, const OnlinePlayer& whom) {
        by.Session()->Kick.SendKickUser(whom.Session()->Me());
    };
    kick(party[1], party[2]);
    party.Run(3);
    ASSERT_TRUE(party[2].IsSeated());

    owner.WantsOut = true;
    ASSERT_OK(party.RunUntil([&] { return owner.RestsInLobby(); }));
    // Either of the two who remain may inherit the room, so the heir is looked up by its user id;
    // 3 - heir then names the other one.
    const int heir = RoomOf(party[1]).properties["O"] == party[1].Phone.Statics().ServerUserId ? 1 : 2;
    EXPECT_EQ(party[heir].Phone.Text("UserNotifyPanel"), "*Oda Sahibi Sizsiniz!");
    EXPECT_NE(party[3 - heir].Phone.Text("UserNotifyPanel"), "*Oda Sahibi Sizsiniz!");
    // The same call that did nothing for a plain player now has to work, since the caller owns the
    // room.
    kick(party[heir], party[3 - heir]);
    ASSERT_OK(IsTold(party, party[3 - heir], lobby_message::RemovedByOwner));
}

TEST(Leaving, ARoomThatDoesNotAnswerIsDropped) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 1));
    // Must come before WantsOut, so that the request to leave already meets a silent network. The
    // limit of 10 seconds below, instead of the usual 60, holds the phone to giving up soon.
    party[0].Phone.GetNetwork().Cut(9, CutKind::Silent);
    party[0].WantsOut = true;
    ASSERT_OK(IsTold(party, party[0], lobby_message::LostWhileLeaving, 10));
}

TEST(Chat, IsLiteralAndBlockingHidesFreeTextBothWays) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 2));
    // Sends the chat call straight to the room, past the phone's own input, and then lets it
    // arrive.
    const auto say = [&](int player, const QString& text, bool prepared) {
        RoomsOf(party[player]).CallAll(remote_call::Chat, {text, prepared});
        Settle(party);
    };
    const auto bubble = [&](int viewer) {
        // Each viewer counts the seats from its own. Seen from seat 1, seat 2 is the second; seen
        // from seat 2, seat 1 comes fourth, after 3 and 4.
        return party[viewer].Phone.Text(viewer == 0 ? "ChatUser2" : "ChatUser4");
    };
    say(1, "<color=red>selam</color>", false);
    EXPECT_EQ(bubble(0), "<color=red>selam</color>");

    party[0].Session()->Chat.BlockUser(2, party[1].Phone.Statics().ServerUserId);
    Settle(party);
    const QString notice = party[1].Session()->Me().nickname + " sizi engelledim!";
    EXPECT_EQ(bubble(1), notice);
    // Neither free text may arrive, so both bubbles must keep what they showed before. A prepared
    // phrase still gets through the block.
    say(0, "gizli", false);
    say(1, "gizli", false);
    EXPECT_EQ(bubble(0), "<color=red>selam</color>");
    EXPECT_EQ(bubble(1), notice);
    say(1, "Tebrikler", true);
    EXPECT_EQ(bubble(0), "Tebrikler");
}

}  // namespace
}  // namespace koz
