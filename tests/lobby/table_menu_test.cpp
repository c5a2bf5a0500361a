/*
 * Covers the menu at an online table: what leaving costs, how the game closes, the dialog after a
 * lost connection and the display of the balance. The first test checks the penalty by numbers
 * alone; the others seat a party of three and act through the first player's phone. They read the
 * balance before leaving, answer the prompt and compare afterwards, with the balance on the phone
 * and the one stored on the server checked separately where they may differ.
 */
#include "core/coin_text.h"
#include "harness/party.h"
#include "lobby/leave_prompt.h"
#include "lobby_fixture.h"
#include "online_table/game_controller_online.h"
#include "session/my_server.h"
#include "table/scene_names.h"

namespace koz {
namespace {

TEST(LeavePenalty, GrowsWithTheBidAndTheSizeOfTheBalance) {
    // Except for the last case, the amount is a tenth of the balance's size, cut to a whole
    // number, plus a surcharge: 2,000 for bids of 0 and 9, 10,000 for 10 and 14, 20,000 for 13. So
    // 12,345 with a bid of 14 costs 1,234 + 10,000 = 11,234. A negative balance is charged as
    // well, and one case lies beyond 32 bits. A low bid without hopping costs a flat 500.
    const struct {
        qint64 balance;
        int high_bid;
        bool hopping;
        qint64 amount;
    } kCases[] = {
        {0, 13, true, -20'000},
        {12'345, 14, false, -11'234},
        {-12'345, 10, true, -11'234},
        {99, 9, true, -2'009},
        {300'000'000, 13, false, -30'020'000},
        {2'147'483'653, 0, true, -214'750'365},
        {12'345, 9, false, -500},
    };
    for (const auto& item : kCases) {
        const LeavePenalty penalty = LeavePenalty::For(item.balance, item.high_bid, item.hopping);
        EXPECT_EQ(penalty.amount, item.amount) << item.balance;
        // Only the flat 500 goes unrecorded.
        EXPECT_EQ(penalty.recorded, item.amount != -500) << item.balance;
    }
}

// The first of three players at one table.
class TableMenuTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_OK(party.Seat({Variant::ThreeSeats, false}, 3)); }

    Player& Phone() { return party[0].Phone; }
    RoomClient& Rooms() { return GatewayOf(Phone()).Rooms(); }
    // The back key opens the menu that holds the button, so it comes first each time.
    Outcome Ask(const QString& button) {
        Phone().Back();
        return Phone().Tap(button);
    }

    Party party;
};

TEST_F(TableMenuTest, LeavingBeforeTheMatchIsFreeAndEndsAtTheVariantsPage) {
    const qint64 balance = Phone().Statics().Coin;
    ASSERT_OK(Phone().Tap("PropertiesButton"));
    EXPECT_EQ(Phone().Text("CoinPanel"), AbbreviateNumber(static_cast<float>(balance)));
    ASSERT_OK(Phone().Tap("ContinueButton"));
    EXPECT_FALSE(Phone().Shown("MainMenu"));
    EXPECT_FALSE(Phone().Shown("CoinPanel"));

    GatewayOf(Phone()).is_sending_rewards = true;
    ASSERT_OK(Ask("LeaveRoomButton"));
    EXPECT_EQ(Phone().Text("PrompText"), "Puan gönderme işlemi tamamlanmadan odayı terketmeyiniz!");
    ASSERT_OK(Phone().Tap("PromptNo"));
    // Cleared again, or the second attempt would meet the same warning instead of the ordinary
    // question.
    GatewayOf(Phone()).is_sending_rewards = false;
    ASSERT_OK(Ask("LeaveRoomButton"));
    EXPECT_EQ(Phone().Text("PrompText"), "Odadan Ayrılmak İstediğinizden Emin Misiniz?");
    ASSERT_OK(Phone().Tap("PromptYes"));

    ASSERT_TRUE(Phone().WaitScene(scene::Lobby));
    // Leaves time for a charge made by mistake to show up.
    Phone().Wait(1);
    EXPECT_EQ(Phone().Statics().Coin, balance);
    EXPECT_EQ(Phone().Text("MainCoinText"), AbbreviateNumber(static_cast<float>(balance)));
    EXPECT_EQ(Phone().Text("LoginWellcomeText"), "Misafir.1");
    // The player is still signed in, and the button below belongs to the page of the variant just
    // left, so no page has to be turned to reach it.
    EXPECT_FALSE(Phone().Shown("ButtonListLogin"));
    ASSERT_OK(Phone().Tap("GommeliCreateRoomButton"));
}

TEST_F(TableMenuTest, LeavingAfterAHighBidChargesWhatThePromptSaysOnce) {
    party.SetCoins(party[0], 50'000);
    party[0].Hands.Bid = 13;
    ASSERT_OK(party.RunUntil([&] { return party[0].Table()->HighBid.GetHasBigThinkC() == 13; }));
    // The open message has to be closed before the menu can be used.
    ASSERT_OK(Phone().Tap("ClosedButtonProgressBar"));
    const qint64 balance = Phone().Statics().Coin;
    const qint64 stored = party.StoredCoins(party[0]);
    // Reckoned from the balance of this moment, as the prompt does it: with 50,000 it is 5,000 +
    // 20,000 = 25,000.
    const qint64 penalty = balance / 10 + 20'000;

    ASSERT_OK(Ask("LeaveRoomButton"));
    EXPECT_EQ(Phone().Text("PrompText"), FormatCoins(-penalty) + " Ceza puanı uygulanacaktır. Emin misiniz?");
    ASSERT_OK(Phone().Tap("PromptYes"));
    Phone().Wait(1);
    // The prompt has gone after the first answer, so a second tap fails and cannot charge again.
    EXPECT_FALSE(Phone().Tap("PromptYes"));
    ASSERT_TRUE(Phone().WaitScene(scene::Lobby));
    // A long wait, so that a second charge, at the table or back in the lobby, would be seen in
    // either balance.
    Phone().Wait(60, 0.1);
    EXPECT_EQ(Phone().Statics().Coin, balance - penalty);
    EXPECT_EQ(party.StoredCoins(party[0]), stored - penalty);
}

// An award may arrive while the player reads the question; the penalty charged is still the one it named.
TEST_F(TableMenuTest, LeavingChargesThePenaltyNamedThoughTheBalanceMovesMeanwhile) {
    party.SetCoins(party[0], 50'000);
    party[0].Hands.Bid = 13;
    ASSERT_OK(party.RunUntil([&] { return party[0].Table()->HighBid.GetHasBigThinkC() == 13; }));
    ASSERT_OK(Phone().Tap("ClosedButtonProgressBar"));
    const qint64 stored = party.StoredCoins(party[0]);
    const qint64 penalty = Phone().Statics().Coin / 10 + 20'000;
    ASSERT_OK(Ask("LeaveRoomButton"));
    // Moves the balance by 1,000 between question and answer. A penalty reckoned anew would be off
    // by 100, a tenth of that, and the stored balance would show it.
    party[0].Session()->Coins.SetUserCoinDown(1'000);
    ASSERT_OK(Phone().Tap("PromptYes"));
    ASSERT_TRUE(Phone().WaitScene(scene::Lobby));
    Phone().Wait(60, 0.1);
    EXPECT_EQ(party.StoredCoins(party[0]), stored - penalty);
}

TEST_F(TableMenuTest, LeavingAPaidMatchLowersOnlyTheLocalBalance) {
    ASSERT_OK(party.RunUntil([&] { return party[0].Session()->Coins.IfPenaltyExit(); }));
    const qint64 balance = Phone().Statics().Coin;
    const size_t logged = party.ScoreLog(party[0]).size();
    ASSERT_OK(Ask("LeaveRoomButton"));
    EXPECT_EQ(Phone().Text("PrompText"), "-500 Ceza puanı uygulanacaktır. Emin misiniz?");
    ASSERT_OK(Phone().Tap("PromptYes"));
    ASSERT_TRUE(Phone().WaitScene(scene::Lobby));
    EXPECT_EQ(Phone().Statics().Coin, balance - 500);
    // The flat 500 is the unrecorded penalty: it lowers the phone's balance but adds no entry to
    // the score log.
    EXPECT_EQ(party.ScoreLog(party[0]).size(), logged);
}

TEST_F(TableMenuTest, ClosingTheGameGivesTheSeatUpFirst) {
    ASSERT_OK(Ask("ExitButton"));
    ASSERT_OK(Phone().Tap("PromptYes"));
    // The game still runs after 1.5 seconds, by which time the second player already sees two at
    // the table. It quits within the next 0.3, once the seat has been given up.
    Phone().Wait(1.5);
    EXPECT_FALSE(Phone().GetEngine().HasQuit());
    EXPECT_EQ(party[1].Session()->CurrentRoom().PlayerCount(), 2);
    Phone().Wait(0.3);
    EXPECT_TRUE(Phone().GetEngine().HasQuit());
}

TEST_F(TableMenuTest, TheReconnectDialogCountsDownRejoinsOrGivesUp) {
    ASSERT_OK(party.RunUntil(Step::Card));
    // Stops this player's automatic play, so that only the test acts on the phone.
    party[0].Plays = false;
    Phone().GetNetwork().Cut(3.5);
    Phone().Wait(3.3);
    // Either number will do, because the countdown may tick just before or just after the look.
    EXPECT_THAT(Phone().Text("ReTryText").toStdString(), testing::MatchesRegex("Kalan Süre : 2[23]"));
    ASSERT_OK(Phone().Tap("ReconnectButton"));
    Phone().Wait(2.5);
    EXPECT_TRUE(Rooms().InRoom());
    EXPECT_FALSE(Phone().Shown("ReconnectDialog"));
    EXPECT_FALSE(Phone().Shown("LoginProgress"));

    // A longer cut this time, so the connection is still down when the player gives up. The lobby
    // must come without it and offer the sign-in again.
    Phone().GetNetwork().Cut(20);
    ASSERT_TRUE(Phone().WaitShown("ReconnectDialog"));
    ASSERT_OK(Phone().Tap("ReturnMainMenuButton"));
    ASSERT_TRUE(Phone().WaitScene(scene::Lobby, 1));
    EXPECT_TRUE(Phone().Shown("GuestLoginButton"));
}

TEST_F(TableMenuTest, AConfirmedChangeShowsTheBalanceForAWhile) {
    party.SetCoins(party[0], 10'000);
    // Despite its name, newvalue is the change and not the total: 10,000 and 2,500 make the 12,50K
    // shown below.
    GatewayOf(Phone()).Coins.SetScore({.newvalue = 2'500, .ShowCoin = true});
    Phone().Wait(1.5);
    EXPECT_EQ(Phone().Text("WinnerCoinPanel"), "2,50K");
    // The balance is still up 5.5 seconds after the change and gone at 8.5.
    Phone().Wait(4);
    EXPECT_TRUE(Phone().Shown("CoinPanel"));
    EXPECT_EQ(Phone().Text("CoinPanel"), "12,50K");
    Phone().Wait(3);
    EXPECT_FALSE(Phone().Shown("CoinPanel"));
}

}  // namespace
}  // namespace koz
