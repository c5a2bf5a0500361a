/*
 * Checks when adverts are asked for, which network supplies them, how much room the banner strip
 * takes and how a reward is paid. Tests steer from two sides: Configure writes the settings that
 * the game reads from the database, and Faults makes the simulated networks fail. The effect is
 * then read from the device's stage, the screen or the stored coins. Many checks depend on
 * simulated seconds, so changing a wait can move a check across the moment it is meant to catch.
 */
#include "harness/autoplay.h"
#include "services/adverts/google_ads.h"
#include "services_fixture.h"

namespace koz {
namespace {

class AdvertsTest : public ServicesTest {
protected:
    // Callers start or restart the player afterwards and, where the result depends on the setting
    // having arrived, wait a little before looking.
    void Configure(const QString& key, const QJsonValue& value) { Write(kAdverts + key, value); }
    MyGoogleAds& Adverts() const { return *player->Component<MyGoogleAds>(); }
    AdvertFaults& Faults() const { return Device().Adverts.Faults; }
    double StripHeight() const { return player->Find("MyAdsBaner")->Size().height(); }

    // Which network answers the end of a match.
    AdvertSource Interstitial() {
        Adverts().ShowInterstitial();
        const auto showing = Device().Stage.FullScreen();
        if (!showing) return AdvertSource::None;
        Device().Stage.Close();
        return showing->advert->FromFallback ? AdvertSource::Fallback : AdvertSource::Main;
    }

    Outcome AskForRewardedAdvert() {
        const Outcome offer = player->Tap("RewardedAdsButton");
        return offer ? player->Tap("WatchAdsButton") : offer;
    }
};

TEST_F(AdvertsTest, AnInterstitialFollowsEveryOfflineMatch) {
    AppOptions options = world.OptionsFor("robots");
    options.autoplay = true;
    player = &world.Start(options);
    player->Settings().SetInt("GameCounts", 1);
    player->Wait(1);
    OpenOfflineTable(*player, Variant::Auction);
    // The match is played by the robots, so the limit is long and the screen is looked at only
    // every half second.
    ASSERT_TRUE(player->WaitUntil([this] { return player->Shown("AdvertClose"); }, 3000, 0.5));
    ASSERT_OK(player->Tap("AdvertClose"));
    player->Wait(6, kCoarseFrame);
    // The advert after the match was used up, so this one shows that another was loaded in the six
    // seconds since.
    EXPECT_EQ(Interstitial(), AdvertSource::Main);
}

TEST_F(AdvertsTest, WithoutAServerAnOfflineMatchHasNoStripAndNoAdvert) {
    AppOptions options = world.OptionsFor("robots");
    options.autoplay = true;
    player = &world.Start(options);
    player->GetNetwork().SetServerReachable(false);
    OpenOfflineTable(*player, Variant::Auction);
    ASSERT_OK(AutoplayHands(*player, 1));
    EXPECT_FALSE(player->Shown("MyAdsBaner"));
    EXPECT_EQ(Interstitial(), AdvertSource::None);
    EXPECT_TRUE(Device().Crashes.Recent().isEmpty());
}

// All three kinds of the main network fail for two seconds and then recover, which makes the time
// of each new request visible. Every pause is caught between two looks: the banner comes between
// 89 and 93 seconds, the main interstitial between 119 and 123, and the rewarded advert between
// 419 and 423.
TEST_F(AdvertsTest, EachKindIsAskedForAgainAfterItsOwnPause) {
    Launch();
    Faults() = {.banner = true, .interstitial = true, .rewarded = true};
    player->Wait(2);
    Faults() = {};
    // Takes a moment on the engine's clock, not a duration, so that time spent in earlier steps
    // does not add up.
    const auto at = [this](double second) { player->Wait(second - player->GetEngine().Time(), 0.25); };

    EXPECT_EQ(Interstitial(), AdvertSource::Fallback);
    at(65);
    EXPECT_EQ(Device().Stage.ShownBanner(), nullptr);
    at(69);
    EXPECT_EQ(Interstitial(), AdvertSource::Fallback);
    at(89);
    EXPECT_FALSE(player->Shown("AdvertBanner"));
    at(93);
    EXPECT_TRUE(player->Shown("AdvertBanner") && player->Shown("MyAdsBaner"));
    at(119);
    // The fallback's advert was used at 69 and the main network has not been asked again yet, so
    // there is nothing to show.
    EXPECT_EQ(Interstitial(), AdvertSource::None);
    at(123);
    EXPECT_EQ(Interstitial(), AdvertSource::Main);
    at(419);
    EXPECT_FALSE(Adverts().MyRewardLoading());
    at(423);
    EXPECT_TRUE(Adverts().MyRewardLoading());
}

TEST_F(AdvertsTest, RequestsWaitForANetworkThatFailedToStart) {
    Launch();
    Faults().initialize = true;
    player->Wait(2);
    Faults().initialize = false;
    EXPECT_FALSE(player->Shown("AdvertBanner"));
    // Asking for one kind is enough to start the network again; the banner and the rewarded advert
    // that were waiting arrive with it.
    Adverts().RequestAdmobPopup();
    player->Wait(1);
    EXPECT_TRUE(player->Shown("AdvertBanner") && Adverts().MyRewardLoading());
}

TEST_F(AdvertsTest, TheConfigurationChoosesTheInterstitialsNetwork) {
    Launch();
    // The last name selects neither network, so no interstitial may appear, not even from the
    // fallback.
    for (const auto& [name, source] : {std::pair{"google", AdvertSource::Main},
                                       {"reserve", AdvertSource::Fallback},
                                       {"facebook", AdvertSource::None}}) {
        Configure("popup", name);
        Restart();
        player->Wait(1.5);
        EXPECT_EQ(Interstitial(), source) << name;
    }
}

TEST_F(AdvertsTest, ListedDevicesGetNoBanner) {
    Launch();
    // Spaces are removed from the model because the list is compared with the name in that form.
    const QString model = QString(Device().Settings.device.model).remove(' ');
    const struct {
        QString key;
        const char* match;
        bool excluded;
    } cases[] = {{model, "equal", true},
                 {model.left(3), "equal", false},
                 {model.right(3), "modelindexof", true},
                 {Device().Settings.device.os.left(3), "osindexof", true},
                 {model, "other", false}};
    Configure("2ndbanner", "facebook");
    Configure("2b", "0");
    for (const auto& [key, match, excluded] : cases) {
        Configure("deletebanner", QJsonObject{{key, match}});
        Restart();
        player->Wait(1.5);
        EXPECT_EQ(player->Shown("AdvertBanner"), !excluded) << match;
        EXPECT_EQ(player->Statics().ShowXtype, excluded ? "0" : "1");
    }
}

TEST_F(AdvertsTest, ALateBannerStaysOffATableThatHasNoRoomForIt) {
    Configure("b", "0");
    Launch();
    // The table opens right after the launch, before the banner has loaded. The banner must stay
    // hidden there and appear once a scene with room for it is loaded.
    OpenOfflineTable(*player, Variant::Auction);
    player->Wait(2);
    EXPECT_FALSE(player->Shown("AdvertBanner") || player->Shown("MyAdsBaner"));
    player->GetEngine().LoadScene("OnlineMain");
    player->Wait(0.1);
    EXPECT_TRUE(player->Shown("AdvertBanner") && player->Shown("MyAdsBaner"));
}

TEST_F(AdvertsTest, TheStripFollowsTheBannerModeAndRemembersIt) {
    AppOptions options = world.OptionsFor("tall");
    options.engine.screen = {1200, 2400, 480};
    player = &world.Start(options);
    EXPECT_EQ(StripHeight(), 352);
    const struct {
        const char* mode;
        double height;
        // The height straight after the next start, before the configuration has had time to
        // arrive, and so the remembered one. Modes 5 and 6 are remembered; after mode 0 the strip
        // begins at 352 again, as on the very first start.
        double at_next_start;
    } cases[] = {{"5", 415, 415}, {"6", 312, 312}, {"0", 385, 352}};
    for (const auto& [mode, height, at_next_start] : cases) {
        Configure("largebannernew", mode);
        Restart();
        player->Wait(1.5);
        EXPECT_EQ(StripHeight(), height) << mode;
        // The banner has to fit inside the strip that was reserved for it.
        EXPECT_LE(Device().Stage.ShownBanner()->HeightInPixels(), height);
        Restart();
        EXPECT_EQ(StripHeight(), at_next_start) << mode;
    }
    // At 160 dots per inch a pixel equals one density-independent unit, so these two results can
    // be read directly: a screen 400 high gives 32, one 720 high gives 90.
    EXPECT_EQ(ScreenDpiToBannerSizeCalculate({300, 400, 160}), 32);
    EXPECT_EQ(ScreenDpiToBannerSizeCalculate({400, 720, 160}), 90);
    EXPECT_EQ(CalculateBannerHeight({900, 1600, 400}), 180);
}

TEST_F(AdvertsTest, ARewardIsPaidOnceAndItsCoolDownSurvivesARestart) {
    Configure("nextmin", "3");
    Launch();
    ASSERT_OK(SignIn(*player));
    const qint64 before = StoredCoins();
    ASSERT_OK(AskForRewardedAdvert());
    ASSERT_TRUE(player->WaitShown("AdvertContinue"));
    ASSERT_OK(player->Tap("AdvertContinue"));
    player->Wait(3);
    EXPECT_EQ(StoredCoins(), before + 1000);
    EXPECT_EQ(player->Statics().Coin, before + 1000);
    // A single entry, holding the balance from before the payment, shows that the reward was
    // booked once.
    EXPECT_EQ(OnlyEntry(Own("rewardadstimer", "coinlist"))["oldcoin"], before);
    EXPECT_FALSE(Clickable("RewardedAdsButton"));

    // The minute before the restart has to count. Only 118 and 6 seconds are waited after it, less
    // than the three minutes configured, yet the button opens in those last six.
    player->Wait(60, kCoarseFrame);
    Restart();
    ASSERT_OK(SignIn(*player));
    player->Wait(118, kCoarseFrame);
    EXPECT_FALSE(Clickable("RewardedAdsButton"));
    player->Wait(6, kCoarseFrame);
    EXPECT_TRUE(Clickable("RewardedAdsButton"));
}

TEST_F(AdvertsTest, APlayerInDebtNeedNotWaitForTheCoolDown) {
    Launch();
    ASSERT_OK(SignIn(*player));
    // A reward taken this very moment would normally keep the button closed. The debt written next
    // lifts that.
    Write(Own("rewardadstimer", "lastrewardedtime"), qint64{world.Server().Now()});
    Write(Own("userlist", "coin"), -1500);
    Restart();
    ASSERT_OK(SignIn(*player));
    // The offer grows with the debt: 3500 coins instead of the 1000 paid in the test above, which
    // takes -1500 to the 2000 checked at the end.
    EXPECT_EQ(Gateway().CoolDown.BeforeRewardedAdsCoinShow, 3500);

    // Closing it early forfeits the reward and uses the advert up. The next is asked for at once, and while
    // the network has none the player is told so.
    ASSERT_OK(AskForRewardedAdvert());
    // Set while the advert is still showing, because closing it sends the next request, and that
    // one has to fail.
    Faults().rewarded = true;
    ASSERT_OK(player->Tap("AdvertClose"));
    player->Wait(1);
    EXPECT_EQ(StoredCoins(), -1500);
    ASSERT_OK(AskForRewardedAdvert());
    ASSERT_OK(Dismiss("Reklam Yüklenemedi Daha Sonra Deneyiniz."));

    Faults().rewarded = false;
    // Just longer than the pause of about 420 seconds after which a failed rewarded advert is
    // asked for again.
    player->Wait(421, kCoarseFrame);
    ASSERT_OK(AskForRewardedAdvert());
    ASSERT_OK(player->Tap("AdvertClose"));
    // The network works again, so one second after an early close the next advert is ready, and
    // this one is watched to its end.
    player->Wait(1);
    ASSERT_OK(AskForRewardedAdvert());
    ASSERT_TRUE(player->WaitShown("AdvertContinue"));
    ASSERT_OK(player->Tap("AdvertContinue"));
    player->Wait(3);
    EXPECT_EQ(StoredCoins(), 2000);
}

}  // namespace
}  // namespace koz
