/*
 * Writes records into the database and checks how they steer the game: whether a sign-in may go
 * ahead, which flags the player gets and how adverts and buttons are set up. Meet starts the game
 * anew for each version record, as the gate is met on the way into a sign-in. The flag test writes
 * its record before Launch and then edits it under the running game.
 */
#include "core/my_static.h"
#include "services_fixture.h"

namespace koz {
namespace {

using testing::ElementsAre;

class VersionGateTest : public ServicesTest {
protected:
    // Starts the game afresh under the given record and begins a sign-in. A player from an earlier
    // call is stopped first, since Launch starts the same one again. The outcome tells whether the
    // sign-in could be started, not whether it was let through; callers read that from the screen
    // after the two seconds.
    Outcome Meet(const QJsonObject& record) {
        Write(kVersionRecord, record);
        if (player) world.Stop(*player);
        Launch();
        if (const Outcome lobby = OpenLobby(*player); !lobby) return lobby;
        const Outcome started = StartSignIn(*player);
        player->Wait(2);
        return started;
    }
    QString Guard() { return Config().Text("accounts/escape_guard"); }
};

TEST_F(VersionGateTest, ADemandLeadsOnlyToTheStore) {
    ASSERT_OK(Meet({{"type", "force_update"}, {"message", "Güncelleyin"}}));
    EXPECT_EQ(Status(), "Güncelleyin");
    EXPECT_FALSE(player->Shown("ContinueButtonProgressBar") || player->Shown("ClosedButtonProgressBar"));
    ASSERT_OK(player->Tap("UpdateButtonProgressBar"));
    EXPECT_THAT(opened, ElementsAre(Config().Text("links/android_store")));
    EXPECT_FALSE(Gateway().Auth().CurrentUser());
}

TEST_F(VersionGateTest, AWarningWaitsForContinueAndAQuickLoginDoesNot) {
    ASSERT_OK(Meet({{"type", "warning_update"}, {"message", "Yeni sürüm çıktı"}}));
    EXPECT_FALSE(Gateway().Auth().CurrentUser());
    ASSERT_OK(player->Tap("ContinueButtonProgressBar"));
    ASSERT_OK(WaitSignedIn(*player));

    // A record with no type and tcp set to quicklogin needs no tap, and switches UdpProtocol on.
    ASSERT_OK(Meet({{"tcp", "quicklogin"}}));
    ASSERT_OK(WaitSignedIn(*player));
    EXPECT_TRUE(player->Statics().UdpProtocol);
}

TEST_F(VersionGateTest, TheWayOutOpensOnlyWebAddresses) {
    for (const char* link : {"file:///etc/passwd", "https://koz.example/new"}) {
        ASSERT_OK(
            Meet({{"type", "escape_mode"}, {"message", "Taşındık"}, {"ecode", Guard()}, {"link", link}}));
        EXPECT_EQ(player->Text("ContinueButtonProgressBar"), "İndirmeye Git");
        ASSERT_OK(player->Tap("ContinueButtonProgressBar"));
    }
    // The list gathers addresses across both rounds, so the single entry shows that the tap on the
    // file link opened nothing.
    EXPECT_THAT(opened, ElementsAre("https://koz.example/new"));
}

TEST_F(VersionGateTest, AnyOtherRecordStopsTheSignInWithoutLockingTheScreen) {
    for (const QJsonObject& record :
         {QJsonObject{{"type", "escape_mode"}, {"ecode", "wrong"}}, QJsonObject{{"type", "?"}}}) {
        ASSERT_OK(Meet(record));
        EXPECT_FALSE(player->Shown("LoginProgress"));
        EXPECT_TRUE(Clickable("GuestLoginButton"));
        EXPECT_FALSE(Gateway().Auth().CurrentUser());
    }
}

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, FlagsAreReadAtSignInAndThreeOfThemFollowedLive) {
    Write("config/variable", QJsonObject{{"oldthrowposition", "x"},
                                         {"gpicture", "0"},
                                         {"randomroommode", "old"},
                                         {"randomroommode527", "new"},
                                         {"randomclass", "B"},
                                         {"presitroomvisible", "no"},
                                         {"bonusmenu", "yes"}});
    Launch();
    ASSERT_OK(SignIn(*player));
    const MyStatic& flags = player->Statics();
    // The key that ends in the version's number wins over the plain one: randomroommode527 says
    // new where randomroommode says old.
    EXPECT_TRUE(flags.GPictrue && flags.IsNewRandomListener && flags.bonusmenu &&
                flags.MyRandomClass == u'B');
    EXPECT_FALSE(flags.NewThrowPosition || flags.presitroomvisible || flags.CustomCrashLog);

    const auto change = [this](const QString& key, const char* value) {
        Write("config/variable/" + key, value);
        player->Wait(0.5);
    };
    change("randomroommode", "other");
    change("randomclass", "C");
    change("bonusmenu", "no");
    // The unknown values, other and C, leave their flags as they were. bonusmenu keeps its value
    // because it is read at sign-in and not followed.
    EXPECT_TRUE(flags.IsNewRandomListener && flags.MyRandomClass == u'B' && flags.bonusmenu);
    // The live listener follows the plain key, so old takes effect although randomroommode527
    // still says new.
    change("randomroommode", "old");
    change("randomclass", "A");
    change("presitroomvisible", "yes");
    EXPECT_TRUE(!flags.IsNewRandomListener && flags.MyRandomClass == u'A' && flags.presitroomvisible);

    // The key for every version does it as well as the one for this version.
    Write("config/variable", QJsonObject{{"randomroommode", "new"}});
    Restart();
    ASSERT_OK(SignIn(*player));
    EXPECT_TRUE(player->Statics().IsNewRandomListener);
}

TEST_F(RemoteConfigTest, EachAdvertKeyStandsByItself) {
    // An unusable value, such as soon for nextmin, which leaves 30, does not keep cardsize and
    // color next to it from being applied. No sign-in is needed for this. 1.25 is exact in a
    // float, so EXPECT_EQ can compare it.
    Write("config/xm/ads_v11/android", QJsonObject{{"adsizebanner", "256"},
                                                   {"largebannernew", "x"},
                                                   {"nextmin", "soon"},
                                                   {"cardsize", "1.25"},
                                                   {"showgooglelogin", "2"},
                                                   {"color", "#102030"}});
    Launch();
    player->Wait(1);
    EXPECT_EQ(player->Statics().MyBannerType, 0);
    EXPECT_EQ(player->Statics().CardViewScale, 1.25F);
    EXPECT_EQ(Gateway().XNexttime, 30);
    EXPECT_EQ(player->Find("FullAdsBg")->Color(), QColor(0x10, 0x20, 0x30));
    ASSERT_OK(OpenLobby(*player));
    EXPECT_FALSE(player->Shown("GoogleLoginButton") || player->Shown("AdvertBanner"));
}

}  // namespace
}  // namespace koz
