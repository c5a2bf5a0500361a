/*
 * Plays adverts of the main and the fallback network on a simulated screen and checks which events
 * they raise, in what order, and how failed loads are reported. Hear subscribes to events and
 * Heard returns the names gathered since its last call, so each expectation covers only the newest
 * steps. A network has to be initialised before it loads: the fixture's constructor does this for
 * the main one, and the tests do it for the fallback.
 */
#include "platform/platform_fixture.h"

namespace koz {
namespace {

class AdvertsTest : public PlatformFixture {
protected:
    AdvertsTest() { Await(platform->Adverts.Initialize()); }

    template <class... Args>
    void Hear(Event<Args...>& event, const QString& name) {
        event.Listen(&owner, [this, name](const auto&...) { heard.append(name); });
    }
    // Takes the events that every kind of advert has. Loaded, LoadFailed and FailedToShow are
    // added by the tests that need them.
    void Hear(Advert& advert) {
        Hear(advert.Opened, "opened");
        Hear(advert.Impression, "impression");
        Hear(advert.Paid, "paid");
        Hear(advert.Clicked, "clicked");
        Hear(advert.RewardEarned, "reward");
        Hear(advert.Closed, "closed");
    }
    // Lets half a second pass first, so that events raised in later frames are included, and
    // empties the list. An empty answer therefore proves that nothing was raised in that time.
    QString Heard() {
        driver.Wait(0.5);
        return std::exchange(heard, {}).join(' ');
    }

    QObject owner;
    QStringList heard;
};

TEST_F(AdvertsTest, ABannerShowsWhileLoadedUnhiddenAndOwned) {
    auto banner = platform->Adverts.CreateBanner(BannerSize::Large);
    EXPECT_EQ(banner->SizeInPixels(), QSize(432, 135));
    Hear(*banner);
    Hear(banner->Loaded, "loaded");
    Hear(banner->LoadFailed, "failed");

    platform->Adverts.Faults.banner = true;
    banner->Load();
    EXPECT_EQ(Heard(), "failed");
    EXPECT_FALSE(driver.Shown("AdvertBanner"));
    platform->Adverts.Faults.banner = false;
    // The same banner can load again after a failure, and it appears without a call to Show.
    banner->Load();
    EXPECT_EQ(Heard(), "loaded impression paid");

    ASSERT_OK(driver.Tap("AdvertBanner"));
    EXPECT_EQ(Heard(), "clicked opened");
    ASSERT_OK(driver.Tap("AdvertClose"));
    EXPECT_EQ(Heard(), "closed");

    banner->Hide();
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(driver.Shown("AdvertBanner"));
    banner->Show();
    EXPECT_TRUE(driver.WaitShown("AdvertBanner"));
    // The banner is destroyed with a load under way, which must then raise no event and put
    // nothing on the screen.
    banner->Load();
    banner.reset();
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(driver.Shown("AdvertBanner"));
}

// In pixels, at the screen's density.
TEST_F(AdvertsTest, ABannerIsSizedForItsScreen) {
    // At a density of 160 one unit is one pixel; tall has 432 / 160 = 2.7 pixels to the unit. Its
    // smart banner of 243 pixels is thus 90 units high, against 32 on tiny.
    const Screen phone, tall{1080, 2340, 432}, tiny{240, 400, 160}, wide{1000, 1600, 160};
    const struct {
        Screen screen;
        BannerSize size;
        QSize pixels;
    } cases[] = {
        {phone, BannerSize::Smart, {540, 68}},
        {tall, BannerSize::Smart, {1080, 243}},
        {tiny, BannerSize::Smart, {240, 32}},
        {phone, BannerSize::PortraitAdaptive, {540, 76}},
        {tiny, BannerSize::CurrentAdaptive, {240, 50}},
        {wide, BannerSize::PortraitAdaptive, {1000, 90}},
        {phone, BannerSize::LandscapeAdaptive, {540, 68}},
        {tiny, BannerSize::Large, {240, 100}},
        {phone, BannerSize::LargeAdaptive, {540, 135}},
    };
    for (int index = 0; const auto& [screen, size, pixels] : cases) {
        // The size is known without initialising the network or loading the banner.
        AdNetwork ads(platform->Stage, screen);
        EXPECT_EQ(ads.CreateBanner(size)->SizeInPixels(), pixels) << index++;
    }
}

TEST_F(AdvertsTest, AnInterstitialShowsOnceOutlastsItsOwnerAndKeepsTheBackKey) {
    auto advert = Await(platform->Adverts.LoadInterstitial()).value;
    Hear(*advert);
    Hear(advert->FailedToShow, "failed");
    advert->Show();
    EXPECT_FALSE(advert->CanShow());
    // The second call reports a failure and leaves the advert on the screen alone. Dropping the
    // last handle does not end the showing either, so its events still arrive.
    advert->Show();
    advert.reset();
    EXPECT_EQ(Heard(), "opened impression paid failed");
    ASSERT_OK(driver.Tap("AdvertPoster"));

    // Runs in every later frame, including the one in which the back key closes the advert, so the
    // game never sees that key press.
    engine.FrameBegan.Listen(&owner, [this](double) { EXPECT_FALSE(engine.GetInput().BackPressed()); });
    driver.Back();
    EXPECT_EQ(Heard(), "clicked closed");
    EXPECT_FALSE(driver.Shown("FullScreenAdvert"));
}

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToItsEndIsRewarded) {
    const auto watch = [this] {
        const auto advert = Await(platform->Adverts.LoadRewarded()).value;
        Hear(*advert);
        advert->Show();
        EXPECT_EQ(Heard(), "opened impression paid");
    };
    watch();
    EXPECT_EQ(driver.Text("AdvertCountdown"), "Ödüle 5 saniye kaldı");
    // Before the countdown ends the back key neither closes the advert nor earns anything;
    // AdvertClose does close it, but without the reward.
    driver.Back();
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(driver.Shown("AdvertContinue"));
    ASSERT_OK(driver.Tap("AdvertClose"));
    EXPECT_EQ(Heard(), "closed");

    watch();
    // Heard has already used half a second inside watch, so this wait ends half a second before
    // the reward is due and the next second passes it.
    EXPECT_FALSE(driver.WaitShown("AdvertContinue", AdvertStage::kRewardSeconds - 1));
    ASSERT_TRUE(driver.WaitShown("AdvertContinue", 1));
    ASSERT_OK(driver.Tap("AdvertContinue"));
    EXPECT_EQ(Heard(), "reward closed");
}

TEST_F(AdvertsTest, TheGameCanBePausedForAnAdvert) {
    platform->Adverts.PauseGameOnIPhone = true;
    Await(platform->Adverts.LoadRewarded()).value->Show();
    const double shown_at = engine.Time();
    ASSERT_TRUE(driver.WaitShown("AdvertContinue"));
    // Game time stands almost still while the advert counts down, so the countdown cannot depend
    // on it. After closing, the time scale has to return to 1.
    EXPECT_LT(engine.Time() - shown_at, 0.1);
    ASSERT_OK(driver.Tap("AdvertContinue"));
    EXPECT_TRUE(driver.WaitUntil([&] { return engine.TimeScale == 1; }));

    // The fallback network's adverts leave the game's time alone.
    FallbackAdNetwork& fallback = platform->FallbackAdverts;
    Await(fallback.Initialize("game", false));
    Await(fallback.Load("end"));
    fallback.Show("end");
    ASSERT_TRUE(driver.WaitShown("FullScreenAdvert"));
    EXPECT_EQ(engine.TimeScale, 1);
}

TEST_F(AdvertsTest, LoadsFailBeforeTheInitialisationAndWithoutFill) {
    // Undoes the initialisation made in the constructor. The rewarded fault shows only once
    // initialising succeeds, and it leaves interstitials loading normally.
    Restart();
    platform->Adverts.Faults = {.initialize = true, .rewarded = true};
    EXPECT_EQ(ErrorOf(platform->Adverts.Initialize()), advert_error::kNotInitialized);
    EXPECT_EQ(ErrorOf(platform->Adverts.LoadInterstitial()), advert_error::kNotInitialized);
    platform->Adverts.Faults.initialize = false;
    EXPECT_EQ(ErrorOf(platform->Adverts.Initialize()), "");
    EXPECT_EQ(ErrorOf(platform->Adverts.LoadRewarded()), advert_error::kNoFill);
    EXPECT_EQ(ErrorOf(platform->Adverts.LoadInterstitial()), "");
}

TEST_F(AdvertsTest, TheFallbackNetworkShowsEachLoadOnce) {
    FallbackAdNetwork& fallback = platform->FallbackAdverts;
    Hear(fallback.Started, "started");
    EXPECT_EQ(ErrorOf(fallback.Load("end")), advert_error::kNotInitialized);
    EXPECT_EQ(ErrorOf(fallback.Initialize("", true)), advert_error::kNotInitialized);
    EXPECT_EQ(ErrorOf(fallback.Load("end")), advert_error::kNotInitialized);
    Await(fallback.Initialize("game", true));
    fallback.Faults.interstitial = true;
    EXPECT_EQ(ErrorOf(fallback.Load("end")), advert_error::kNoFill);
    // A failed load leaves nothing behind to show.
    EXPECT_EQ(ErrorOf(fallback.Show("end")), advert_error::kNotReady);
    fallback.Faults.interstitial = false;
    EXPECT_EQ(ErrorOf(fallback.Load("end")), "");

    // The task stays open while the advert is on the screen and completes when it is closed.
    // Showing uses up the load, so another Show needs another Load first.
    const auto showing = fallback.Show("end");
    EXPECT_EQ(Heard(), "started");
    EXPECT_TRUE(platform->Stage.FullScreen()->advert->IsTest);
    EXPECT_FALSE(showing.IsCompleted());
    ASSERT_OK(driver.Tap("AdvertContinue"));
    EXPECT_EQ(ErrorOf(showing), "");
    EXPECT_EQ(ErrorOf(fallback.Show("end")), advert_error::kNotReady);
}

}  // namespace
}  // namespace koz
