#include "core/coin_text.h"
#include "services/web/web_socket.h"
#include "services_fixture.h"

namespace koz {
namespace {

class CoinsTest : public ServicesTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_OK(SignIn(*player));
        Write(Own("userlist", "coin"), "5000");
        player->Statics().Coin = 5000;
    }

    // While true, the server refuses every coin change at once.
    void Refuse(bool refuse) { Device().Db.SetSessionToken(refuse ? "" : Gateway().Auth().SessionToken()); }
    // Less the day's gift.
    qsizetype Tries() const { return Device().Crashes.Recent().count("log scor") - 1; }
    MyWebSocket& Errands() const { return *player->Component<MyWebSocket>(); }
    // The phone takes no frame for that long, and then one that spans it: what came in meanwhile is read in
    // one go.
    void Stall(double seconds) {
        player->FrameTime = seconds;
        player->Wait(seconds);
        player->FrameTime = 0;
    }
};

TEST_F(CoinsTest, AChargeWaitsIsLoggedAndLeavesTheLocalBalanceToItsCaller) {
    Errands().RemoveCoin({-500, "oda 1.a+b-c$", 5, "RemoveBegin"}, 45);
    player->Wait(44, kCoarseFrame);
    EXPECT_EQ(StoredCoins(), 5000);
    player->Wait(2);
    EXPECT_EQ(Record()["coin"], 4500);
    EXPECT_EQ(player->Statics().Coin, 5000);
    EXPECT_EQ(OnlyEntry(Own("userscorelog")), QJsonObject({{"val", "-500"},
                                                           {"room", "oda1abc"},
                                                           {"proc", "RemoveBegin"},
                                                           {"gmc", 5},
                                                           {"lastscore", 5000}}));
}

TEST_F(CoinsTest, APenaltyOutlastsTheSceneThatAskedForIt) {
    Errands().RemoveCoin({-750, "oda", 1, "Penalty"});
    player->GetEngine().LoadScene("Main");
    player->Wait(1);
    EXPECT_EQ(StoredCoins(), 4250);
}

TEST_F(CoinsTest, AnAwardHoldsTheModalUntilItIsConfirmed) {
    Errands().RemoveCoinWithReturnDirect({1200, "oda", 4, "GameWinnerSt1"}, true);
    EXPECT_EQ(Status(), "Puan Gönderiliyor");
    player->Wait(1);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(StoredCoins(), 6200);
    EXPECT_EQ(player->Statics().Coin, 6200);
}

TEST_F(CoinsTest, ARefusedGainIsRetriedAndARefusedChargeIsNot) {
    Refuse(true);
    Gateway().Coins.RemoveCoin({-300, "oda", 1, "Penalty"}, false);
    Gateway().Coins.SetScore({.newvalue = 100});
    ASSERT_TRUE(player->WaitUntil([this] { return Tries() == 4; }));
    player->Wait(0.3);
    Refuse(false);
    player->Wait(8);
    EXPECT_EQ(StoredCoins(), 5100);
    EXPECT_EQ(player->Statics().Coin, 5100);
    EXPECT_EQ(Read("errorlist").toObject().keys(), QStringList{"SenderErrorAutoOk"});
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorAutoOk")["tempd"], "5100");
}

TEST_F(CoinsTest, AfterSevenTriesThePlayerIsOfferedAResend) {
    Refuse(true);
    Gateway().Coins.SetScore({.newvalue = 700});
    ASSERT_TRUE(player->WaitShown("ResendButton"));
    EXPECT_EQ(Tries(), 7);
    ASSERT_OK(player->Tap("ResendButton"));
    player->Wait(2);
    EXPECT_EQ(Tries(), 8);
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorAuto")["attempt"], 6);
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorCustom")["coin"], 700);

    Refuse(false);
    ASSERT_OK(player->Tap("ResendButton"));
    player->Wait(1);
    EXPECT_EQ(StoredCoins(), 5700);
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorCustomOk")["user"], Gateway().MAuthKey);
}

TEST_F(CoinsTest, AChangeWhoseAnswerWasLostIsPaidOnce) {
    player->GetNetwork().SetDelay(0.1, 0.1);
    Gateway().Coins.SetScore({.newvalue = 100});
    ASSERT_TRUE(player->WaitUntil([this] { return StoredCoins() == 5100; }));
    player->GetNetwork().Cut(Database::kPatience + 3);
    player->Wait(30, kCoarseFrame);
    EXPECT_GT(Tries(), 1);
    EXPECT_EQ(StoredCoins(), 5100);
    EXPECT_EQ(player->Statics().Coin, 5100);
}

TEST_F(CoinsTest, AMatchsChargeAndItsLogEntryWaitOutALostConnection) {
    player->GetNetwork().Cut(2 * Database::kPatience);
    Errands().RemoveCoin({-500, "oda", 1, "RemoveBegin"});
    player->Wait(4 * Database::kPatience, kCoarseFrame);
    EXPECT_EQ(StoredCoins(), 4500);
    EXPECT_EQ(OnlyEntry(Own("userscorelog"))["val"], "-500");
}

TEST_F(CoinsTest, WaitingForTheConnectionUsesUpNoneOfAnAwardsTries) {
    const double cut = 8 * Database::kPatience;
    player->GetNetwork().Cut(cut);
    Gateway().Coins.RemoveCoin({900, "oda", 1, "GameWinnerSt1"}, true);
    player->Wait(cut - Database::kPatience - 1, kCoarseFrame);
    Refuse(true);
    player->Wait(3 * Database::kPatience, kCoarseFrame);
    EXPECT_EQ(StoredCoins(), 5000);
    EXPECT_EQ(Device().Crashes.Recent().filter("log b").size(), 6);
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorAuto")["attempt"], 6);
}

// The player signs out while the network is away, and signs in again later.
TEST_F(CoinsTest, AChargeWaitsForItsPlayerToSignInAgainButNotForEver) {
    for (const auto& [away, paid] : {std::pair{60.0, true}, {CoinLedger::kAwayLimit + 60, false}}) {
        Gateway().Menu()->ClosedSession();
        ASSERT_OK(SignIn(*player, LoginProvider::Google));
        Write(Own("userlist", "coin"), 5000);
        Write("errorlist", {});
        player->GetNetwork().Cut(Database::kPatience + 2);
        Gateway().Coins.RemoveCoin({-500, "oda", 1, "RemoveBegin"}, false);
        Gateway().Menu()->ClosedSession();
        player->Wait(away, kCoarseFrame);
        ASSERT_OK(SignIn(*player, LoginProvider::Google));
        player->Wait(3);
        EXPECT_EQ(StoredCoins(), paid ? 4500 : 5000) << away;
        EXPECT_EQ(Read("errorlist/SenderErrorAuto").isObject(), !paid) << away;
    }
    EXPECT_EQ(OnlyEntry("errorlist/SenderErrorAuto")["coin"], -500);
}

// A change whose answer is lost waits for the next sign-in, which reads the balance anew. An award that had
// reached the record is in that balance already; a fee that the phone took but the record not yet is in
// neither, and is taken from the phone again once the record has it.
TEST_F(CoinsTest, AChangeAroundTheNextSignInCountsOnceOnThePhone) {
    for (const qint64 change : {900, -500}) {
        const bool award = change > 0;
        Gateway().Menu()->ClosedSession();
        ASSERT_OK(SignIn(*player, LoginProvider::Google));
        Write(Own("userlist", "coin"), 5000);
        player->Statics().Coin = award ? 5000 : 5000 + change;
        player->GetNetwork().SetDelay(0.1, 0.1);
        if (!award) player->GetNetwork().Cut(Database::kPatience + 3);
        Gateway().Coins.RemoveCoin({change, "oda", 1, award ? "GameWinnerSt1" : "RemoveBegin"}, award);
        if (award) {
            ASSERT_TRUE(player->WaitUntil([this] { return StoredCoins() == 5900; }));
            player->GetNetwork().Cut(Database::kPatience + 3);
        }
        Gateway().Menu()->ClosedSession();
        player->Wait(Database::kPatience + 5, kCoarseFrame);
        ASSERT_OK(SignIn(*player, LoginProvider::Google));
        player->Wait(5);
        EXPECT_EQ(StoredCoins(), 5000 + change) << change;
        EXPECT_EQ(player->Statics().Coin, 5000 + change) << change;
    }
}

// An award whose try was cut off waits for the next sign-in, which writes the user record and reads it back.
// Sent again while the write's answer is held up, the award would reach the record before that read, and a
// phone that then took both answers in one frame would add the award to a balance that was read with it.
TEST_F(CoinsTest, AnAwardSentAgainAfterASignInIsNotAddedToABalanceReadWithIt) {
    Gateway().Menu()->ClosedSession();
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
    Write(Own("userlist", "coin"), 5000);
    player->Statics().Coin = 5000;
    player->GetNetwork().Cut(Database::kPatience + 3);
    Gateway().Coins.RemoveCoin({900, "oda", 1, "GameWinnerSt1"}, true);
    Gateway().Menu()->ClosedSession();
    player->Wait(Database::kPatience + 5, kCoarseFrame);
    ASSERT_EQ(StoredCoins(), 5000) << "the first try reached the record";

    // In this long frame the award looks for its player, who is still away; the sign-in then writes the
    // record before the award looks again.
    Stall(1);
    const qsizetype tries = Tries();
    const QJsonValue last_sign_in = Record()["lastlogin"];
    ASSERT_OK(StartSignIn(*player, LoginProvider::Google));
    ASSERT_TRUE(player->WaitUntil([&] { return Record()["lastlogin"] != last_sign_in; }));
    ASSERT_EQ(Tries(), tries) << "the award went out again before the sign-in had read the balance";

    player->GetNetwork().SetDelay(0.1, 0.1);
    player->GetNetwork().Cut(1.5, CutKind::Silent);  // The write's answer is held up; the phone carries on.
    player->Wait(1.4);
    Stall(0.6);  // The write's answer comes in with any sent after it, and the sign-in asks for the record.
    player->Wait(Driver::kFrame);  // That request leaves.
    Stall(0.5);                    // Its answer comes in with any other.
    player->Wait(5);
    EXPECT_EQ(StoredCoins(), 5900);
    EXPECT_EQ(player->Statics().Coin, 5900) << "the phone's balance, where the record holds 5900";
    EXPECT_EQ(player->Text("MainCoinText"), AbbreviateNumber(5900));
}

// The phone has taken a fee and the user record takes it a few seconds later. A sign-in in between reads the
// balance without it, so the phone takes it again once the record has it.
TEST_F(CoinsTest, AFeeBookedBeforeTheNextSignInAndStoredAfterItCountsOnceOnThePhone) {
    Gateway().Menu()->ClosedSession();
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
    Write(Own("userlist", "coin"), 5000);
    player->Statics().Coin = 4500;
    Errands().RemoveCoin({-500, "oda", 1, "RemoveBegin"}, 5);
    Gateway().Menu()->ClosedSession();
    ASSERT_OK(SignIn(*player, LoginProvider::Google));
    ASSERT_EQ(StoredCoins(), 5000) << "the record took the fee before the sign-in";
    player->Wait(6);
    EXPECT_EQ(StoredCoins(), 4500);
    EXPECT_EQ(player->Statics().Coin, 4500);
}

TEST_F(CoinsTest, ADamagedBalanceCountsAsZeroAndAMissingOneStaysMissing) {
    Write(Own("userlist", "coin"), "çok");
    Gateway().Coins.SetScore({.newvalue = 100});
    player->Wait(1);
    EXPECT_EQ(StoredCoins(), 100);
    EXPECT_EQ(OnlyEntry("errorlist/SendErrorPoint")[Gateway().MAuthKey].toObject()["messages"], "çok");

    Gateway().Users.RemoveUser();
    Gateway().Coins.SetScore({.newvalue = 100});
    player->Wait(1);
    EXPECT_TRUE(Record().isEmpty());
    EXPECT_EQ(player->Statics().Coin, 5100);
}

TEST_F(CoinsTest, ASumBeyondSixtyFourBitsIsAFailure) {
    constexpr qint64 kMost = std::numeric_limits<qint64>::max(), kLeast = std::numeric_limits<qint64>::min();
    for (const auto& [stored, change] : {std::pair{kMost - 50, qint64{100}}, {kLeast + 50, qint64{-100}}}) {
        Write(Own("userlist", "coin"), stored);
        Write("errorlist", {});
        const qsizetype tries = Tries();
        Gateway().Coins.SetScore({.newvalue = change});
        player->Wait(3);
        EXPECT_EQ(StoredCoins(), stored);
        EXPECT_EQ(player->Statics().Coin, 5000);
        EXPECT_EQ(Tries() - tries, 1);
        EXPECT_FALSE(player->Shown("ResendButton"));
        EXPECT_EQ(OnlyEntry("errorlist/SenderErrorAuto")["tempc"].toInteger(), stored);
    }
}

TEST_F(CoinsTest, ThePoorAreOfferedMoreForAnAdvert) {
    for (const auto& [balance, offer] : {std::pair{500, 1000}, {499, 2000}, {0, 2000}, {-300, 2300}}) {
        player->Statics().Coin = balance;
        EXPECT_EQ(Gateway().Coins.MyRandomCoin(), offer);
    }
}

TEST_F(CoinsTest, OnlyDavloHasAStorePage) {
    for (const char* key : {"Davlodownloadnew", "davlodownloadnew", "fenrikdownloadnew"})
        Gateway().Coins.CheckDownloadPoint(key);
    EXPECT_EQ(opened, QStringList(2, Config().Text("links/davlo_android")));
}

}  // namespace
}  // namespace koz
