/*
 * Checks what the panels around a table show and when they make way for a move. Some tests tap
 * signed-in phones at a waiting custom table; the others let the party harness play and switch
 * single habits off, such as closing the score board or an advert, so that the game itself has to
 * clear the screen. A successful tap is itself a check there, since it needs the button or card to
 * be within reach.
 */
#include "core/coin_text.h"
#include "online_fixture.h"
#include "panels_fixture.h"
#include "platform/platform.h"
#include "services/db_paths.h"

namespace koz {
namespace {

using ReadyButton = WaitingTable;
using ResendDialog = WaitingTable;

TEST_F(ReadyButton, CountsDownAndRemovesOnlyThePlayerWhoDoesNotAnswer) {
    Player& quick = Arrive();
    Player& slow = Arrive();
    ASSERT_OK(Sit({&quick, &slow}, &slow));
    EXPECT_FALSE(quick.Shown("IsReadyButton"));
    EXPECT_EQ(quick.Text("MessageText"), "Diğer Kullanıcılar Bekleniyor");

    ASSERT_OK(slow.Tap("ShowScoreTableButton"));
    const Object& button = *slow.Find("IsReadyButton");
    // The pairs sit on the borders of the colours: 11 is still white, 10 to 4 are black, and red
    // starts at 3. The longest gap, from 10 to 4, takes six seconds, which the limit of 7 covers.
    for (const auto& [color, seconds] : {std::pair{"white", 11}, {"black", 10}, {"black", 4}, {"red", 3}}) {
        const QString label = QString("Başla (<color=%1>%2</color>)").arg(color).arg(seconds);
        ASSERT_TRUE(slow.WaitUntil([&] { return button.Text() == label; }, 7)) << seconds;
        EXPECT_EQ(slow.Text("BoardTimerText"), QString::number(seconds));
    }
    // The label has just turned to 3, so this runs a tenth of a second past the deadline. The text
    // at the table has no exclamation mark; the one in the lobby, read further down, does.
    slow.Wait(3.1);
    EXPECT_EQ(slow.Text("StatusText"), "Odadan Çıkarıldınız");
    ASSERT_TRUE(slow.WaitScene(scene::Lobby));
    Settle();
    EXPECT_EQ(slow.Text("StatusText"), "Odadan Çıkarıldınız!");
    EXPECT_EQ(quick.Scene(), "IhaleOnlineC");
}

TEST_F(ResendDialog, SendsTheAwardThatItWasShownFor) {
    Player& phone = Arrive();
    ASSERT_OK(Sit({&phone}));
    const QString balance = db::Path(db::kUsers, GatewayOf(phone).MAuthKey, user_key::kCoin);
    const qint64 before = phone.Statics().Coin;

    phone.Component<ScoreResendDialog>()->ShowResendPanel({.newvalue = 4000, .ShowCoin = true, .attempt = 7});
    EXPECT_TRUE(phone.Text("ResendPointText").startsWith("4.000 Puanınızı gönderirken"));
    ASSERT_OK(Tap(phone, {"ResendButton"}));
    EXPECT_FALSE(phone.Shown("ResendPanel"));
    EXPECT_EQ(world_.Server().Read(balance).toInteger(), before + 4000);
    EXPECT_EQ(phone.Statics().Coin, before + 4000);
    EXPECT_EQ(phone.Text("CoinText1"), AbbreviateNumber(static_cast<float>(before + 4000)));
}

TEST(RunningTable, ShowsTheCountdownTheTurnsTimeAndTheFee) {
    Party party;
    ASSERT_OK(party.Seat({Variant::ThreeSeats, false}, 2));
    Player& first = party[0].Phone;
    Player& second = party[1].Phone;
    party[0].Plays = party[1].Plays = false;
    party.Run(1);
    const int seconds = second.Text("CountDownText").toInt();
    party.Run(3);
    EXPECT_EQ(second.Text("CountDownText").toInt(), seconds - 3);

    ASSERT_OK(party.RunUntil([&] { return party[0].HasTurn(); }));
    // Nine seconds leave the bar at half while the board still tells 9, so the turn lasts 18. Seat
    // 0 is number 3 on the phone of seat 1, because a table of three counts (0 - 1 + 3) % 3 + 1 =
    // 3.
    party.Run(9);
    EXPECT_FALSE(first.Shown("CountDownPanel"));
    EXPECT_FALSE(first.Shown("IsReady1"));
    EXPECT_NEAR(first.Find("User1Time")->Value(), 0.5, 0.05);
    EXPECT_NEAR(second.Find("User3Time")->Value(), 0.5, 0.05);
    EXPECT_EQ(second.Find("User1Time")->Value(), 0);
    for (Player* phone : {&first, &second}) ASSERT_OK(phone->Tap("ShowScoreTableButton"));
    EXPECT_EQ(first.Text("BoardTimerText"), "9");
    EXPECT_EQ(second.Text("BoardTimerText"), "--");

    party[0].Plays = party[1].Plays = true;
    const qint64 coins = first.Statics().Coin;
    ASSERT_OK(party.RunUntil([&] { return first.Shown("FloatingFee"); }));
    EXPECT_EQ(first.Text("CoinText1/FloatingFee"), "-500");
    party.Run(2);
    EXPECT_FALSE(first.Shown("FloatingFee"));
    EXPECT_EQ(first.Text("CoinText1"), AbbreviateNumber(static_cast<float>(coins - 500)));
    EXPECT_EQ(first.Text("CoinText2"), second.Text("CoinText1"));
}

TEST(RunningTable, SilencesBiddingPartnersAndMovesBarAndBubbleToTheOpenHand) {
    Party party;
    ASSERT_OK(party.Seat({Variant::Partners, false}, 3));
    Player& winner = party[0].Phone;
    Player& partner = party[2].Phone;
    party[0].Plays = false;
    ASSERT_OK(party.RunUntil([&] { return partner.Text("CountDownText") == "3"; }));
    // These words are sent before the bidding, while the ordinary bubble is in use. They must not
    // turn up in the bubble at the open hand, which is expected to be empty further down.
    party[2].Session()->Chat.PreaparedMessageSend("Bol şans!");
    party.Run(9);
    EXPECT_FALSE(partner.Tap("ChatBoxButton"));

    party[0].Plays = true;
    // A bid of 13 makes seat 0 the winner, so the hand of its partner in seat 2 is laid open.
    // Playing stops as soon as the partner's new bar runs, which holds the table still for the
    // checks.
    party[0].Hands.Bid = 13;
    ASSERT_OK(party.RunUntil([&] { return winner.Find("SliderNew3")->Value() > 0; }));
    party[0].Plays = false;
    EXPECT_TRUE(winner.Shown("SliderNew3"));
    EXPECT_FALSE(winner.Shown("User3Time"));
    // Active but not shown: the bubble is switched on in its new place and stays hidden until it
    // has words.
    EXPECT_TRUE(winner.Find("ChatUser3Partner")->IsActive());
    EXPECT_FALSE(winner.Shown("ChatUser3Partner")) << "it is empty yet";

    ASSERT_OK(partner.Tap("ChatBoxButton"));
    party.Run(1);
    ASSERT_OK(partner.Tap("PreparedMessage3"));
    party.Run(1);
    EXPECT_EQ(winner.Text("ChatUser3Partner"), "Tebrikler!");
    EXPECT_TRUE(party[1].Phone.Shown("ChatUser2Partner"));

    party[0].Plays = true;
    ASSERT_OK(party.RunUntil([&] { return winner.Text("CurrentGame") == "2/7"; }, 300));
    EXPECT_FALSE(winner.Shown("SliderNew3"));
    EXPECT_TRUE(winner.Find("User3Time")->IsActive());
}

// The board opens by itself after each hand, and the clock does not wait for the player to close it.
TEST_F(OnlineTable, TheScoreTableGivesWayWheneverThePlayersMoveFallsDue) {
    ASSERT_OK(Deal(Variant::Auction, 1));
    OnlinePlayer& player = party_[0];
    player.ClosesScoreBoard = false;
    SetPlaying(true);
    ASSERT_OK(party_.RunUntil([&] { return Phone(0).Shown("ScoreBoard"); }, 300));
    player.Plays = false;
    ASSERT_OK(party_.RunUntil([&] { return player.HasTurn(); }));
    ASSERT_EQ(Clock(0).NowProccess, Step::Bid);
    // The bid can be tapped only if the board has closed itself, as the harness player has been
    // told not to.
    ASSERT_OK(Phone(0).Tap("ButtonPanel/Pas"));

    // Opened again while the others move, it gives way again when the first card is due.
    ASSERT_OK(party_.RunUntil([&] { return !player.HasTurn() && Phone(0).Shown("ShowScoreTableButton"); }));
    ASSERT_OK(Phone(0).Tap("ShowScoreTableButton"));
    ASSERT_OK(party_.RunUntil([&] { return player.HasTurn() && Clock(0).NowProccess == Step::Card; }));
    Settle();
    // Forced gives the card that would be played if the turn ran out, so the tap is on a card that
    // the rules admit.
    const MyCard card = *Table(0).Forced.Card(0);
    ASSERT_OK(Phone(0).Tap(CardAt(0, card).GetObject()));

    // Opened during the turn, it stays: its timer tells the seconds left.
    party_.RunUntil([&] { return player.HasTurn(); });
    ASSERT_OK(Phone(0).Tap("ShowScoreTableButton"));
    Settle();
    EXPECT_TRUE(Phone(0).Shown("ScoreBoard"));
}

// A seat's menu, opened while the others move, would lie over the hand when the player's card falls due.
TEST_F(OnlineTable, ASeatsMenuGivesWayWhenThePlayersMoveFallsDue) {
    ASSERT_OK(Deal(Variant::Auction, 2));
    OnlinePlayer& player = party_[0];
    SetPlaying(true);
    const auto others_play = [&] { return Clock(0).NowProccess == Step::Card && !player.HasTurn(); };
    ASSERT_OK(party_.RunUntil(others_play, 300));
    player.Plays = false;
    // Positions count from 0 and widgets from 1. Seat 1 seen from seat 0 is position 1, hence
    // SeatButton2.
    const int other = Table(0).Seats.PositionOf(party_[1].Table()->MySeat()) + 1;
    ASSERT_OK(Phone(0).Tap("SeatButton" + QString::number(other)));
    ASSERT_TRUE(Phone(0).Shown("UserInfoMenu"));
    ASSERT_OK(party_.RunUntil([&] { return player.HasTurn() && Clock(0).NowProccess == Step::Card; }, 60));
    Settle();
    EXPECT_FALSE(Phone(0).Shown("UserInfoMenu"));
    const MyCard card = *Table(0).Forced.Card(0);
    ASSERT_OK(Phone(0).Tap(CardAt(0, card).GetObject()));
}

// The advert after the match gives way too.
TEST(RunningTable, TheScoreTableGivesWayToTheRematchsReadyButton) {
    Party party;
    ASSERT_OK(party.Seat({Variant::ThreeSeats, true}, 3));
    for (OnlinePlayer& player : party.Players()) {
        player.ClosesScoreBoard = false;
        player.ClosesAdverts = false;
    }
    OnlinePlayer& player = party[0];
    ASSERT_OK(party.RunUntil([&] { return player.Table()->IsUserReady; }));
    // Set only after the first match has begun, because the player must still answer ready for
    // that one. From here on the button for the rematch is left to the test.
    player.AnswersReady = false;
    ASSERT_OK(party.RunUntil([&] { return player.Session()->Panels->IsReadyButtonShown(); }, 600));
    // A hand already counted shows that the button belongs to the rematch and not to the first
    // match.
    ASSERT_GT(player.Table()->CustomMyGameCount, 0);
    ASSERT_OK(player.Phone.Tap("IsReadyButton"));
}

// In a random room the next match begins by itself while the advert after the last one may still be open.
TEST(RunningTable, TheAdvertAfterAMatchGivesWayToTheNextMatchsFirstMove) {
    Party party;
    ASSERT_OK(party.Seat({Variant::ThreeSeats, false}, 3));
    OnlinePlayer& player = party[0];
    player.ClosesAdverts = false;
    const AdvertStage& stage = player.Phone.GetApp().GetPlatform().Stage;
    ASSERT_OK(party.RunUntil([&] { return stage.FullScreen().has_value(); }, 900));
    ASSERT_EQ(stage.FullScreen()->format, AdvertFormat::Interstitial);
    ASSERT_OK(party.RunUntil([&] { return player.HasTurn(); }));
    party.Run(Party::kGlance);
    EXPECT_FALSE(stage.FullScreen().has_value());
    // The player moves long before the clock would, and stays.
    ASSERT_OK(
        party.RunUntil([&] { return !player.HasTurn(); }, player.Table()->MyRoundTimer->SecondsPerTurn / 2));
    // The turn above ended within half its time, so the player moved and not the clock. These
    // seconds then leave room for a late removal or message.
    party.Run(5);
    EXPECT_NE(player.Table(), nullptr);
    EXPECT_TRUE(player.Messages.isEmpty()) << player.Messages.join("; ").toStdString();
}

}  // namespace
}  // namespace koz
