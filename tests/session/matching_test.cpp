/*
 * Follows players from the lobby to a seat and checks which room they get, which seat they claim
 * and what they are told when turned away. A Party holds the players in order of arrival, so
 * whoever arrives before Seat is called has the lower index. Entering a room and holding a seat
 * are separate steps: the claim is a room property that names the holder, written on condition of
 * its old value, and the player's own seat property confirms it. Many tests use delays or cuts to
 * make such writes cross. The last two cover the loss of the lobby connection and the diagnostic
 * log.
 */
#include "session_fixture.h"

namespace koz {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Matching, TheGatesComeBeforeAnyRoom) {
    Party party;
    OnlinePlayer& player = party.Arrive();
    // One coin short of the 500 that the second attempt shows to be enough.
    party.SetCoins(player, 499);
    player.Phone.Statics().ShowWarningJoin = true;
    player.Wish = kRandomAuction;
    ASSERT_OK(IsTold(party, player, "Puanınız kalmadı!"));
    // The warning about changing rooms comes first and does not stop the search; the coins do.
    EXPECT_THAT(player.Messages,
                ElementsAre("Kötüye kullanım! Çok sık oda değiştiriyorsunuz! Ceza alabilirsiniz!",
                            "Puanınız kalmadı!"));
    party.SetCoins(player, 500);
    ASSERT_OK(party.Send(player, kRandomAuction));
    EXPECT_EQ(player.Phone.Scene(), "IhaleOnline");
}

TEST(Matching, PrefersTheFullerRoomToTheOlderOne) {
    Party party;
    for (int i = 0; i < 4; ++i) party.Arrive();
    ASSERT_OK(party.Send(party[0], kRandomAuction));
    // With the first room closed, the second player has to open a new one. Reopening it later
    // leaves an older room with one player beside a newer one with two.
    party[0].Session()->Match.HardCloseRoom();
    ASSERT_OK(party.Send(party[1], kRandomAuction));
    ASSERT_OK(party.Send(party[2], kRandomAuction));
    party[0].Session()->Match.HardOpenRoom();
    ASSERT_OK(party.Send(party[3], kRandomAuction));
    EXPECT_EQ(RoomOf(party[3]).name, RoomOf(party[1]).name);
    EXPECT_EQ(RoomOf(party[0]).PlayerCount(), 1);
}

TEST(Matching, PlayersWhoEnterTogetherGetDifferentSeatsAndAShortCountdown) {
    Party party;
    // The delay keeps each client's view of the seats behind the room's, so that several may claim
    // the same seat.
    for (int i = 0; i < 4; ++i) party.Arrive().Phone.GetNetwork().SetDelay(0.3, 0.3);
    ASSERT_OK(party.Send(party[0], kRandomAuction));
    // Called without waiting in between, so that the three searches overlap.
    for (int i = 1; i < 4; ++i) party[i].Session()->Matching.JoinMyRandomRoom(Variant::Auction);
    ASSERT_OK(party.RunUntil([&] { return std::ranges::all_of(party.Players(), &OnlinePlayer::IsSeated); }));
    std::vector<int> seats;
    for (const OnlinePlayer& player : party.Players()) seats.push_back(player.Table()->NetWorkUserID);
    EXPECT_THAT(seats, UnorderedElementsAre(1, 2, 3, 4));
    // A full table need not wait for more players, so the countdown must be over within 8 seconds.
    ASSERT_OK(party.RunUntil([&] { return party[0].Table()->IsUserReady; }, 8));
    EXPECT_FALSE(RoomOf(party[0]).open);
}

// Every client that sees a player leave frees the seat, and all but the first are told that it was empty.
TEST(Matching, ASeatFreedTwiceDoesNotSendTheSearchAgain) {
    Party party;
    for (int i = 0; i < 2; ++i) party.Arrive().Phone.GetNetwork().SetDelay(0.3, 0.3);
    ASSERT_OK(party.Send(party[0], kRandomAuction));
    ASSERT_OK(party.Send(party[1], kRandomAuction));
    OnlinePlayer& late = party[1];
    RoomClient& rooms = RoomsOf(late);
    const QString own_id = rooms.LocalPlayer().user_id;
    // Read before the seat is freed, as the checks below need the old seat.
    const QString seat_key = room_key::SeatHolder(late.Table()->NetWorkUserID);
    // Clears both halves of the seat, the room's record of its holder and the player's own
    // property, so that the client has to claim it anew.
    rooms.SetRoomProperties({{seat_key, QJsonValue::Null}});
    rooms.SetPlayerProperties({{player_key::kSeat, kNoSeat}});
    Settle(party);
    party.Run(1);

    int own_claims_refused = 0;
    rooms.OperationRefused.Listen(late.Session(), [&](const OperationResponse& response) {
        // A refusal that quotes the player's own id means that it claimed a seat it already held,
        // which is the repeated search that must not happen.
        own_claims_refused += response.message.contains("has value='" + own_id + "'");
    });
    const QString gone_key = room_key::SeatHolder(4);
    // The second argument is the value the room must still hold. Seat 4 is empty, not "gone", so
    // this write is refused while the search started on the next line is under way.
    rooms.SetRoomProperties({{gone_key, QJsonValue::Null}}, {{gone_key, "gone"}});
    late.Session()->Seats.AutoSitDownSlot();
    party.Run(3);
    EXPECT_EQ(own_claims_refused, 0);
    EXPECT_EQ(ReadText(RoomOf(late).properties, seat_key), own_id);
    EXPECT_EQ(ReadInt(rooms.LocalPlayer().properties, player_key::kSeat), late.Table()->NetWorkUserID);
}

TEST(Matching, ARoomWhoseMatchHasBegunIsLeftAndClosed) {
    Party party;
    // Arrives first and so is party[0]; the seated player is party[1].
    OnlinePlayer& late = party.Arrive();
    ASSERT_OK(party.Seat(kRandomAuction, 1));
    ASSERT_OK(HoldTurn(party, party[1], Step::Card));
    // The match has closed the room. Opening it again lets the search find a room whose hand is
    // already in play.
    party[1].Session()->Match.HardOpenRoom();
    late.Wish = kRandomAuction;
    ASSERT_OK(IsTold(party, late, lobby_message::NoFreeSeat));
    // The newcomer has left again, and the room no longer takes anyone.
    EXPECT_FALSE(RoomOf(party[1]).open);
    EXPECT_EQ(RoomOf(party[1]).PlayerCount(), 1);
}

// A claim that reaches the room after the countdown is refused, so that no seat changes hands in a match, and
// the newcomer is told that there is no seat for it.
TEST(Matching, AClaimThatComesAfterTheCountdownIsRefused) {
    Party party;
    ASSERT_OK(party.Seat(kRandomAuction, 2));
    OnlinePlayer& newcomer = party.Arrive();
    const QString newcomer_id = newcomer.Phone.Statics().ServerUserId;
    const TurnClock& clock = *party[0].Session()->Clock;
    int claims_in_match = 0;
    RoomsOf(party[0]).RoomPropertiesChanged.Listen(party[0].Session(), [&](const Properties& change) {
        // Counts only claims of seat 3 that the first player sees outside the countdown.
        claims_in_match +=
            change.value(room_key::SeatHolder(3)) == newcomer_id && clock.NowProccess != Step::Countdown;
    });
    ASSERT_OK(party.RunUntil([&] { return clock.NowProccess == Step::Countdown; }, 10));
    // With less than 7 seconds left, the cut of 8 seconds below outlasts the countdown.
    ASSERT_OK(party.RunUntil([&] { return party[0].Table()->MyRoundTimer->remainingTime < 7; }, 40));
    // The claim goes out on entering, and is held up until the countdown is over.
    RoomsOf(newcomer).JoinedRoom.Listen(party[0].Session(),
                                        [&] { newcomer.Phone.GetNetwork().Cut(8, CutKind::Silent); });
    newcomer.Wish = kRandomAuction;
    ASSERT_OK(IsTold(party, newcomer, lobby_message::NoFreeSeat));
    EXPECT_EQ(claims_in_match, 0);
    // The refused claim must leave no trace, or the seat would count as taken.
    EXPECT_FALSE(RoomOf(party[0]).properties.contains(room_key::SeatHolder(3)));
}

TEST(Matching, AStaleRoomIsRefusedInTheLobbyAndAnotherIsFound) {
    Party party;
    OnlinePlayer& second = party.Arrive();
    ASSERT_OK(party.Seat(kRandomAuction, 1));
    // Gives a room that is still waiting the lifetime of one in a match, which marks it as stale
    // for whoever looks at it from the lobby.
    RoomsOf(party[1]).SetEmptyRoomTtl(kMatchRoomTtlMs);
    ASSERT_OK(party.Send(second, kRandomAuction));
    EXPECT_NE(RoomOf(second).name, RoomOf(party[1]).name);
    // The refused room is also hidden, so that the next search does not come upon it again, and
    // the finding is recorded on the server.
    EXPECT_FALSE(RoomOf(party[1]).visible);
    EXPECT_TRUE(party.GetWorld().Server().Read("errorlist/EmptyRoomTTL").isObject());
}

TEST(Matching, ARoomOfAnotherSizeThanItsTableIsRefusedAndAnotherIsFound) {
    Party party;
    OnlinePlayer& second = party.Arrive();
    OnlinePlayer& creator = party.Arrive();
    // Uses the lobby and scene of the four-seat auction but allows three players, so the search
    // finds it and only the check of its size can turn it down.
    ASSERT_TRUE(RoomsOf(creator).CreateRoom(
        "wrong", {.lobby = kRandomAuction.Lobby(), .scene = kRandomAuction.Scene(), .max_players = 3}));
    party.Run(3);
    ASSERT_OK(party.Send(second, kRandomAuction));
    EXPECT_NE(RoomOf(second).name, "wrong");
    EXPECT_TRUE(party.GetWorld().Server().Read("errorlist/EmptyRoomTTL").isObject());
}

TEST(Matching, ACustomRoomTurnsAwayWhoCannotPayOrComesTooLate) {
    Party party;
    OnlinePlayer& guest = party.Arrive();
    ASSERT_OK(party.Seat(kCustomThreeSeats, 1));
    // Enters by the room's name, past the search, so the listeners have to be set by hand first.
    const auto join = [&] {
        guest.Session()->SetListeners(true);
        guest.Session()->Matching.PlayJustRoom(RoomOf(party[1]).name);
    };
    // One coin below the fee: an award of 1600 costs 500, so 499 would be too few.
    party.SetCoins(guest, GetMyEntryScore(party[1].Table()->MaxRoomAward) - 1);
    join();
    ASSERT_OK(IsTold(party, guest, lobby_message::TooFewCoins));
    EXPECT_TRUE(guest.RestsInLobby()) << "and is still signed in";

    // Two more players fill the three seats, which starts the countdown.
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    ASSERT_OK(party.RunUntil(Step::Countdown));
    party.Run(1);
    join();
    ASSERT_OK(IsTold(party, guest, "Üzgünüz bu odada oyun başladı!"));
}

TEST(Matching, ACustomRoomLetsInWhoHasJustItsFee) {
    Party party;
    OnlinePlayer& guest = party.Arrive();
    ASSERT_OK(party.Seat(kCustomThreeSeats, 1));
    // The boundary of the test before: exactly the fee is enough.
    party.SetCoins(guest, GetMyEntryScore(party[1].Table()->MaxRoomAward));
    guest.Session()->SetListeners(true);
    guest.Session()->Matching.PlayJustRoom(RoomOf(party[1]).name);
    ASSERT_OK(party.RunUntil(
        [&] { return guest.Table() && guest.Session()->SeatOf(guest.Session()->Me()) != kNoSeat; }));
}

TEST(Matching, AnOutdatedSeatOfACustomRoomIsTakenOver) {
    Party party;
    OnlinePlayer& guest = party.Arrive();
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    // An id that belongs to nobody in the room, as if its holder had left without freeing the
    // seat.
    RoomsOf(party[1]).SetRoomProperties({{room_key::SeatHolder(3), "long-gone"}});
    ASSERT_OK(party.Send(guest, kCustomThreeSeats));
    EXPECT_EQ(guest.Table()->NetWorkUserID, 3);
    EXPECT_EQ(ReadText(RoomOf(guest).properties, "S3"), guest.Phone.Statics().ServerUserId);
}

// The others free the outdated seat just before the newcomer's takeover arrives, which then finds it empty.
TEST(Matching, AnOutdatedSeatFreedDuringItsTakeoverIsClaimed) {
    Party party;
    OnlinePlayer& guest = party.Arrive();
    ASSERT_OK(party.Seat(kCustomThreeSeats, 2));
    const QString key = room_key::SeatHolder(3);
    RoomsOf(party[1]).SetRoomProperties({{key, "long-gone"}});
    party.Run(1);
    // The slow network leaves time for the write below to overtake the newcomer's takeover.
    guest.Phone.GetNetwork().SetDelay(0.3, 0.3);
    RoomsOf(guest).JoinedRoom.Listen(party[1].Session(), [&] {
        // Frees the seat only if it still names the outdated holder, so it could not remove a
        // newcomer.
        RoomsOf(party[1]).SetRoomProperties({{key, QJsonValue::Null}}, {{key, "long-gone"}});
    });
    bool found_empty = false;
    RoomsOf(guest).OperationRefused.Listen(party[1].Session(), [&](const OperationResponse& response) {
        // Shows that the takeover did meet an empty seat. Without this the test could pass
        // although the writes never crossed.
        found_empty |= response.message.contains("'" + key + "' has value=''");
    });
    ASSERT_OK(party.Send(guest, kCustomThreeSeats));
    EXPECT_TRUE(found_empty);
    EXPECT_EQ(guest.Table()->NetWorkUserID, 3);
}

TEST(LobbyConnection, ALossIsToldOnceUnlessAnAdvertWasShowing) {
    Party party;
    OnlinePlayer& player = party.Arrive();
    // Set while a rewarded advert is showing, so the first loss passes without a message and the
    // client finds its own way back.
    player.Phone.Statics().RewardedShowAds = true;
    RoomsOf(player).Disconnect();
    player.Phone.Wait(4);
    EXPECT_TRUE(player.RestsInLobby());

    player.Phone.GetNetwork().Cut(1);
    player.Phone.Wait(2);
    EXPECT_EQ(player.Phone.Text("StatusText"), "Sunucuyla Bağlantınız Kesildi!");
    EXPECT_TRUE(player.Phone.Shown("GuestLoginButton"));
    ASSERT_OK(party.RunUntil([&] { return player.RestsInLobby(); }));
    // One message for two losses: the one during the advert added none.
    EXPECT_EQ(player.Messages.size(), 1);
}

TEST(LobbyConnection, TheDiagnosticLogIsBoundedAndGoesUpFromTheNextTable) {
    Party party;
    OnlinePlayer& player = party.Arrive();
    // One character over a thousand. The old text is dropped, and the next entry starts the log
    // afresh instead of being appended.
    player.Phone.Settings().SetString("MyLogs", QString(1001, 'x'));
    player.Session()->MyLogSend("lost");
    EXPECT_EQ(player.Phone.Settings().GetString("MyLogs"),
              ",lost=>NetworkReachability.Reachable;Command=0MTU=>520");
    ASSERT_OK(party.Send(player, kRandomAuction));
    party.Run(1);
    EXPECT_EQ(player.Phone.Settings().GetString("MyLogs"), "");
}

}  // namespace
}  // namespace koz
