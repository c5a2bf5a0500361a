/*
 * Covers the start screen: its options panel, rules, quit prompt, links and banner offset. Most
 * tests tap the controls as a player would and then read the stored settings, and some restart the
 * player to see what was kept. Option values are also read directly from a StoredSettings filled
 * with bad text. Tests that need their own locale or system build a World themselves instead of
 * using the fixture.
 */
#include "core/coin_text.h"
#include "table/banner_shift.h"
#include "table/menu_fixture.h"

namespace koz {
namespace {

using MainMenuTest = MenuFixture;

TEST(Options, AValueOutsideItsRangeOrListReadsAsTheDefault) {
    // These cover both ends of a range and text that is no number. 2.5e9 does not fit a 32-bit
    // int, and nan makes ordered comparisons false, so a check that only looks for too small or
    // too large would let it through.
    for (const char* stored : {"-1", "99", "2.5e9", "nan", "abc", ""}) {
        SCOPED_TRACE(stored);
        StoredSettings settings;
        for (const char* key : {"GameSpeed", "SoundEffect", "GameCounts", "NoWinCount", "MaxSideCount",
                                "TrumpStylePartner", "BackGroundStyle", "CustomPlayerGender2"})
            settings.SetString(key, stored);

        EXPECT_EQ(option::GameSpeed.Get(settings), 0.5);
        EXPECT_EQ(option::SoundEffect.Get(settings), 1);
        EXPECT_EQ(option::GameCounts.Get(settings), 7);
        EXPECT_EQ(option::Limits(settings).NoWinCount, 5);
        EXPECT_EQ(option::Limits(settings).MaxSideCount, 3);
        EXPECT_EQ(option::TrumpLeadOf(settings, Variant::Partners), TrumpLead::Free);
        EXPECT_STREQ(option::BackGroundStyle.Get(settings), "FFFFFFFF");
        // The profiles count from 0, so index 1 belongs to the key that ends in 2.
        EXPECT_EQ(option::Profiles(settings)[1].gender, kMale);
    }
}

TEST_F(MainMenuTest, EveryDropdownStoresItsLastRowAndShowsItAfterARestart) {
    const struct {
        const char *control, *key, *last_value;
    } dropdowns[] = {
        {"GameCount", "GameCounts", "13"},
        {"NoWinCount", "NoWinCount", "7"},
        {"BackGroundStyle", "BackGroundStyle", "309500FF"},
        {"TrumpStyle", "TrumpStyle", "2"},
        {"TrumpStylePartner", "TrumpStylePartner", "2"},
        {"PartnerPlay", "PartnerPlay", "1"},
        {"PartnerMinWinCount", "PartnerMinWinCount", "4"},
        {"MaxSideCount", "MaxSideCount", "5"},
        {"HandEndScoreShow", "HandEndScoreShow", "1"},
        {"ThrowHelper", "ThrowHelper", "1"},
        {"ThrowMode", "ThrowMode", "1"},
        {"CardListType", "CardListType", "1"},
    };
    // The row comes from the control's own option list, so a row added at the end makes the
    // comparison with last_value fail until the table above is updated.
    const auto last_row = [](const Object* dropdown) {
        return int(dropdown->Read("options").toList().size()) - 1;
    };

    ASSERT_OK(player.Tap("OptionButton"));
    EXPECT_EQ(player.Text("GameCount"), "7 El");
    for (const auto& each : dropdowns)
        ASSERT_OK(player.Choose(each.control, last_row(player.Find(each.control))));
    // The options are written when YesButton is tapped, so the settings are read only after this.
    ASSERT_OK(Tap({"SpeedSlider", "WaitSlider", "SoundEffect", "Gender3", "YesButton"}));

    for (const auto& each : dropdowns) EXPECT_EQ(settings.GetString(each.key), each.last_value) << each.key;
    EXPECT_NEAR(settings.GetFloat("GameSpeed"), 0.8, 0.05);  // A tap goes to the middle of a slider.
    EXPECT_NEAR(settings.GetFloat("WaitSpeed"), 1.5, 0.05);
    EXPECT_NEAR(settings.GetFloat("SoundEffect"), 0.5, 0.05);
    EXPECT_EQ(settings.GetInt("CustomPlayerGender3"), 1);
    // The new background is on the table at once, without a restart.
    EXPECT_EQ(player.Find("MyTable")->GetSprite().name, "felt/2");

    Player& again = world.Restart(player);
    ASSERT_OK(again.Tap("OptionButton"));
    for (const auto& each : dropdowns)
        EXPECT_EQ(again.Find(each.control)->Index(), last_row(again.Find(each.control))) << each.key;
    // The stored 1 stands for the switched-off state of this toggle.
    EXPECT_FALSE(again.Find("Gender3")->IsOn());
    EXPECT_NEAR(again.Find("WaitSlider")->Value(), 1.5, 0.05);
}

// A device without a language of its own writes numbers in Turkish, coins and seconds alike.
TEST(Options, WriteSecondsAsTheCoinTextsWriteNumbers) {
    // Remembers the default locale when it is built and puts it back on destruction, so a failed
    // ASSERT_OK that leaves the test early does not change the locale for later tests.
    struct DeviceLocale {
        ~DeviceLocale() { QLocale::setDefault(before); }
        QLocale before;
    } restore;
    for (const auto& [device, note] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "0.5 saniye"},
          {QLocale::c(), "0,5 saniye"}}) {
        QLocale::setDefault(device);
        World world;
        Player& player = world.Start("player");
        // This test has no MenuFixture, so it marks the rules box as seen itself.
        option::IsInfoShowA.SetIndex(player.Settings(), 1);
        ASSERT_OK(player.Tap("OptionButton"));
        // The note belongs to the option's row, two parents above the slider.
        const QQuickItem* row = player.Find("SpeedSlider")->Item()->parentItem()->parentItem();
        EXPECT_EQ(row->property("note").toString(), note);
        // The second character is the decimal separator in both texts: the point in "0.5 saniye"
        // must also be the one in the shortened 2500.
        EXPECT_EQ(AbbreviateNumber(2500).mid(1, 1), QString(note).mid(1, 1));
    }
}

TEST_F(MainMenuTest, CancellingForgetsTheChanges) {
    ASSERT_OK(player.Tap("OptionButton"));
    ASSERT_OK(player.Choose("GameCount", 0));
    ASSERT_OK(player.Type("CustomPlayerName", "Ali"));
    ASSERT_OK(Tap({"NoButton", "OptionButton"}));

    // Cancelling leaves the key absent rather than writing the default, and the reopened panel has
    // to show the stored state instead of the abandoned choice.
    EXPECT_FALSE(settings.Has("GameCounts"));
    EXPECT_EQ(player.Text("GameCount"), "7 El");
    EXPECT_EQ(player.Text("CustomPlayerName"), "");
}

TEST_F(MainMenuTest, NamesAreTidiedAndBackspaceOnlyErases) {
    ASSERT_OK(player.Tap("OptionButton"));
    ASSERT_OK(player.Type("CustomPlayerName", "  "));
    ASSERT_OK(player.Type("CustomPlayerName2", " Ali-Veli "));
    // Twelve letters go in and one is erased, yet nine are stored below, because names have a
    // length limit.
    ASSERT_OK(player.Type("CustomPlayerName3", "Abdurrahmanx"));
    // While a name is being edited this key must not act as Back, which would disturb the panel
    // before YesButton is tapped. After saving, the same key opens the quit prompt.
    player.Key(Qt::Key_Backspace);
    ASSERT_OK(player.Tap("YesButton"));

    // A first name of nothing but spaces becomes the default, while the untouched fourth name
    // stays empty.
    EXPECT_EQ(settings.GetString("CustomPlayerName"), "Ben");
    EXPECT_EQ(settings.GetString("CustomPlayerName2"), "Ali Veli");
    EXPECT_EQ(settings.GetString("CustomPlayerName3"), "Abdurrahm");
    EXPECT_EQ(settings.GetString("CustomPlayerName4"), "");

    player.Key(Qt::Key_Backspace);
    EXPECT_TRUE(player.Shown("PromptMenu"));
}

TEST_F(MainMenuTest, TheMaintenanceCodeOpensTheConsoleAndIsNotKept) {
    // A failing ASSERT_OK leaves only this lambda, so the test itself carries on with its next
    // line.
    const auto save_name = [&](const QString& name) {
        ASSERT_OK(player.Tap("OptionButton"));
        ASSERT_OK(player.Type("CustomPlayerName", name));
        ASSERT_OK(player.Tap("YesButton"));
    };
    engine.GetConfig().Set("debug/maintenance_code", "");
    // With no code configured, an empty name must not count as a match.
    save_name("");
    engine.GetConfig().Set("debug/maintenance_code", "kapiacil%");
    // The comparison respects case, so this is stored as an ordinary name.
    save_name("Kapiacil%");
    save_name("Ali");
    EXPECT_EQ(player.Scene(), "Main");

    QStringList scenes;
    const QObject listener;
    engine.SceneLoaded.Listen(&listener, [&](const QString& name) { scenes.append(name); });
    save_name("kapiacil%");
    // The scenes are recorded as they load, so the first one counts even if others follow.
    // value(0) gives an empty string if none loaded, which fails the check without a crash.
    EXPECT_EQ(scenes.value(0), "importdata");
    // The name saved before is still there, so the code never replaced it.
    EXPECT_EQ(settings.GetString("CustomPlayerName"), "Ali");
}

TEST_F(MainMenuTest, BackClosesTheRulesAndThenAsksBeforeQuitting) {
    ASSERT_OK(Tap({"InfoButton", "RulesGommeli", "CloseInfoMain", "InfoButton"}));
    player.Back();
    EXPECT_TRUE(player.Shown("StartMenu"));

    // The first Back closed the rules. With nothing left to close, the second asks about quitting.
    player.Back();
    EXPECT_EQ(player.Text("PrompText"), "Oyun Kapatılacak ?");
    ASSERT_OK(Tap({"PromptNo", "ExitButton"}));
    EXPECT_FALSE(engine.HasQuit());
    ASSERT_OK(player.Tap("PromptYes"));
    EXPECT_TRUE(engine.HasQuit());
}

TEST(MainMenu, RatingOpensThePhonesOwnStore) {
    const std::pair<System, QStringList> cases[] = {
        {System::Android, {"links/android_store", "links/facebook"}},
        {System::IPhone, {"links/iphone_store", "links/facebook"}},
        {System::Other, {"links/facebook"}},
    };
    for (const auto& [system, keys] : cases) {
        World world;
        AppOptions options = world.OptionsFor("player");
        options.engine.system = system;
        Player& player = world.Start(options);
        QStringList opened, expected;
        const QObject listener;
        player.GetEngine().UrlOpened.Listen(&listener, [&](const QUrl& url) { opened << url.toString(); });

        ASSERT_OK(player.Tap("RateButton"));
        ASSERT_OK(player.Tap("FcbButton"));
        // The expected addresses come from the same configuration the player was started with, so
        // a changed link does not break the test.
        for (const QString& key : keys) expected << options.engine.config.Text(key);
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(MainMenuTest, ALargeBannerRaisesAPanelOnce) {
    // One BannerShift serves all three modes, because it has to remember that it has already
    // raised the panel. Mode l5 lifts it by 15, and l6 then adds nothing. The name "Missing"
    // matches no object and must be skipped.
    BannerShift shift = BannerShift::ForMenus();
    Object& menu = engine.Get("Menu");
    for (const auto& [mode, height] : {std::pair("l1", 0), {"l5", 15}, {"l6", 15}}) {
        settings.SetString(kBannerModeKey, mode);
        shift.Raise(menu, {"Missing", "MainMenu"});
        EXPECT_EQ(menu.Get("MainMenu").Position().y(), height) << mode;
    }

    Player& again = world.Restart(player);
    // The last mode stored was l6. After a restart nothing has been raised yet, so its full 35
    // applies, to the rules panel as well.
    EXPECT_EQ(again.Find("MainMenu")->Position().y(), 35);
    EXPECT_EQ(again.Find("InfoMenu")->Position().y(), 35);
}

}  // namespace
}  // namespace koz
