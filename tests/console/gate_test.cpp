/*
 * Checks who gets into the console and what it does with the choices and settings given there.
 * Entry is decided in the game, by its administrator setting and the account signed in; the server
 * decides again when a job touches its data. Tests of the gate begin outside the console and enter
 * the code themselves, while the others start with it open. Where a job must have no effect, the
 * database is compared before and after.
 */
#include "console/console_fixture.h"
#include "console/operations.h"
#include "platform/account_client.h"

namespace koz {
namespace {

using GateTest = ConsoleFixture;
using ConsoleTest = OpenConsoleFixture;

TEST_F(GateTest, AnUnsetIdAdmitsNobodyAndLeavesTheAdverts) {
    // Overrides the id that the fixture has set. Nobody signs in here, so the gate meets an unset
    // administrator and a player without an account.
    Set("administrator", "");
    ASSERT_TRUE(admin.WaitShown("AdvertBanner"));
    bool hidden = false;
    const QObject listener;
    // Looks at every scene load and remembers a single hidden moment, so adverts that vanish
    // briefly and return are noticed too.
    admin.GetEngine().SceneLoaded.Listen(&listener,
                                         [&](const QString&) { hidden |= !admin.Shown("AdsCanvas"); });
    EnterCode();
    EXPECT_EQ(admin.Scene(), "OnlineMain");
    EXPECT_FALSE(hidden);
}

TEST_F(GateTest, AnotherAccountGoesToTheLobby) {
    // The sign-in below is the account that the server knows as its administrator, so it is the
    // game's own setting that turns it away.
    Set("administrator", "somebody");
    SignInAndReturn();
    EnterCode();
    EXPECT_EQ(admin.Scene(), "OnlineMain");
}

TEST_F(GateTest, TheAdministratorMustStillBeSignedIn) {
    SignInAndReturn();
    // The setting still names this account, but without a sign-in that is not enough.
    GatewayOf(admin).Auth().SignOut();
    EnterCode();
    EXPECT_EQ(admin.Scene(), "OnlineMain");
}

class PretenderTest : public OpenConsoleFixture {
protected:
    // Leaves the administrator out of the server's configuration. The game's setting still names
    // the account, so the console opens.
    PretenderTest() : OpenConsoleFixture(LoopbackServer::DefaultConfig()) {}
};

TEST_F(PretenderTest, TheServerRefusesWhomeverOnlyTheGameAdmits) {
    // Gives the jobs records that they would change if the server let them.
    Write("whoisonline/other/status", "Online");
    Write("userlist/other/coin", 10);
    const QString before = Raw("userlist") + Raw("whoisonline");
    for (const char* operation : {"SetAllRank", "DeleteUser", "RemoveWhoIsOnline", "SetMinCoin"}) {
        EXPECT_THAT(Do(operation).toStdString(), testing::EndsWith("Permission denied")) << operation;
    }
    EXPECT_EQ(Raw("userlist") + Raw("whoisonline"), before);
}

TEST_F(ConsoleTest, HidesTheAdvertsUntilTheAdministratorLeaves) {
    EXPECT_EQ(admin.Text("ReadyObj"), "Ready");
    EXPECT_EQ(admin.Text("DisableAds"), "Disable Ads");
    EXPECT_FALSE(admin.Shown("AdvertBanner"));
    ASSERT_OK(admin.Tap("ConsoleBackButton"));
    EXPECT_TRUE(admin.WaitScene("Main"));
    EXPECT_TRUE(admin.WaitShown("AdvertBanner"));
}

TEST_F(ConsoleTest, TheStartButtonRunsOnlyTheLastChoice) {
    // A tap on an operation's button only selects it. The last choice before the start is the one
    // inside Do, and the absent version list shows that SetVersionBlock, chosen just before, never
    // ran.
    for (const Operation& operation : Operations()) ASSERT_OK(admin.Tap(QString(operation.name) + "Button"));
    ASSERT_OK(admin.Tap("SetVersionBlockButton"));
    EXPECT_EQ(Do("ChechRakte"), "bitti");
    EXPECT_FALSE(Read("version/ios").Exists());

    ASSERT_OK(admin.Tap("SetAllRankButton"));
    // An unknown name leaves the earlier description on the screen, but the start button can no
    // longer be tapped, so SetAllRank does not run in its place.
    admin.Component<ServerToFirebase>()->SetStartButtonProcc("Unknown");
    EXPECT_EQ(admin.Text("ProcDescription"), "Score tablosunu günceller");
    EXPECT_FALSE(admin.Tap("StartProccessButton"));
}

TEST_F(ConsoleTest, ALineIsAddedOnceAndShowsItsTextLiterally) {
    const Object& lines = *admin.Find("StatusLines");
    const std::size_t before = lines.Children().size();
    // Both texts go to the line named "Line": the first adds it and the second replaces its text,
    // so the count stays one above the start. The colour tag has to appear as written.
    for (const char* text : {"first", "<color=red>second</color>"}) {
        admin.Component<StatusBoard>()->WriteLog(text, "Line");
        admin.Wait(0.1);
        EXPECT_EQ(admin.Text("Line"), text);
        EXPECT_EQ(lines.Children().size(), before + 1);
    }
}

TEST_F(ConsoleTest, AnOperationWithoutAUsableTargetDoesNothingAndSaysSo) {
    // The empty path reads the whole database, so a change anywhere would show in the comparison
    // at the end.
    const QString before = Raw("");
    // These amounts are valid, so the coin and score jobs can be refused only for their target.
    Set("coin_value", "100");
    Set("score_value", "100");
    // One target is missing and the other contains a slash, which would lead a path into a node
    // below the intended one.
    for (const QString target : {"", "userlist/other"}) {
        for (const char* setting : {"shown_user", "score_log_user", "guest_user", "blocking_user",
                                    "blocked_user", "coin_user", "score_user", "room_key", "keep_day"})
            Set(setting, target);
        for (const char* operation : {"ShowUser", "ShowFriends", "ShowUserScoreLog", "GetMyGuestQueue",
                                      "UnBlockToUser", "GetEmailToUser", "secscorerun", "RemoveMyNodes",
                                      "RemoveLoginRewards", "Import", "ImportWorldRanking"})
            EXPECT_THAT(Do(operation).toStdString(), testing::StartsWith("durdu. console/")) << operation;
    }
    // The opposite case: the user is valid and the amount is not a number.
    Set("coin_user", AdministratorId());
    Set("coin_value", "many");
    EXPECT_EQ(Do("GetEmailToUser"), "durdu. console/coin_value ayarı bir tam sayı değil");
    EXPECT_EQ(Raw(""), before);
}

}  // namespace
}  // namespace koz
