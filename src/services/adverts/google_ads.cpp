/*
 * Routes banner, popup and rewarded requests to the main or the fallback network and keeps the
 * loaded adverts. A main request sets its source and a pending flag, and ServePending carries it
 * out once the network has started. Failed loads are tried again after a delay that depends on the
 * format. Loaded banners drive the strip in Area, and loaded rewarded adverts wake the lobby's
 * CheckAdsTimer through the gateway's CoolDown state.
 */
#include "services/adverts/google_ads.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/cool_down.h"
#include "services/adverts/fallback_adverts.h"
#include "services/gateway.h"

namespace koz {
namespace {

constexpr double kBannerRetrySeconds = 90;
constexpr double kInterstitialRetrySeconds = 120;
constexpr double kRewardedRetrySeconds = 420;
constexpr auto kBannerRetry = "RequestBanner";

using LoadedAdvert = Result<std::shared_ptr<FullScreenAdvert>>;

std::optional<BannerSize> BannerSizeOf(const MyStatic& flags) {
    // The large modes take precedence over MyBannerType, and a mode outside the three known ones
    // gives no size.
    if (flags.LargeBanner == banner_mode::kLarge) return BannerSize::Large;
    if (flags.LargeBanner == banner_mode::kLargeAdaptive) return BannerSize::LargeAdaptive;
    if (flags.LargeBanner != banner_mode::kNormal) return std::nullopt;
    constexpr std::array kByType = {BannerSize::CurrentAdaptive, BannerSize::Smart,
                                    BannerSize::PortraitAdaptive, BannerSize::LandscapeAdaptive};
    // Type 2 gives PortraitAdaptive, and a type past the end of the list, such as 7, falls back to
    // the first entry.
    return kByType[flags.MyBannerType < kByType.size() ? flags.MyBannerType : 0];
}

}  // namespace

MyGoogleAds::MyGoogleAds(Object& object, MyFireBaseAction& gateway, AdsInitializer& fallback)
    : Component(object),
      Area(object),
      gateway_(gateway),
      network_(gateway.GetPlatform().Adverts),
      fallback_(fallback) {}

void MyGoogleAds::RequestAdmobBanner() {
    IsBanner = AdvertSource::Main;
    Request(pending_banner_);
}

void MyGoogleAds::RequestAdmobPopup() {
    IsPopup = AdvertSource::Main;
    Request(pending_popup_);
}

void MyGoogleAds::RequestAdmobRewarded() {
    IsRewarded = AdvertSource::Main;
    Request(pending_rewarded_);
}

void MyGoogleAds::Request(bool& pending) {
    // The flag is set before the state is looked at, so a request made while the network is still
    // starting is served when it is ready.
    pending = true;
    if (state_ == State::Started) return ServePending();
    GoogleStart();
}

void MyGoogleAds::GoogleStart() {
    // Only the first request initialises the network, and calls during the start or after it
    // return here.
    if (state_ != State::NotStarted) return;
    state_ = State::Starting;
    network_.PauseGameOnIPhone = true;
    network_.Initialize().Then(this, [this](const Result<>& result) {
        // A failure goes back to NotStarted and leaves the pending flags set, so the next request
        // tries again and serves the earlier ones too.
        state_ = result.Ok() ? State::Started : State::NotStarted;
        if (result.Ok()) ServePending();
    });
}

void MyGoogleAds::ServePending() {
    // Each flag is cleared before its request is made, so one request is served once.
    if (std::exchange(pending_banner_, false)) RequestBanner();
    if (std::exchange(pending_rewarded_, false)) CreateAndLoadRewardedAd();
    if (std::exchange(pending_popup_, false)) RequestInterstitial();
}

void MyGoogleAds::RequestUnityBanner() {
    IsBanner = AdvertSource::Fallback;
    UnityStart();
}

void MyGoogleAds::RequestUnityPopup() {
    IsPopup = AdvertSource::Fallback;
    UnityStart();
}

void MyGoogleAds::RequestAdsMixUnityPopup() {
    AdsMixIsPopup = AdvertSource::Fallback;
    UnityStart();
}

void MyGoogleAds::UnityStart() {
    // Several slots may choose the fallback network, but it is initialised only for the first.
    if (!std::exchange(fallback_started_, true)) fallback_.InitializeAds();
}

void MyGoogleAds::RequestBanner() {
    // The old banner goes before the size is known, so a mode without a size leaves no banner at
    // all.
    banner_.reset();
    const std::optional<BannerSize> size = BannerSizeOf(gateway_.Statics());
    if (!size) return;
    banner_ = network_.CreateBanner(*size);
    // The listeners are attached before Load, so that no outcome can be missed.
    banner_->Loaded.Listen(this, [this] { OnBannerLoaded(); });
    banner_->LoadFailed.Listen(this, [this](const Failure&) {
        // Cancelling first keeps one retry pending, however often loading fails.
        CancelInvoke(kBannerRetry);
        Invoke(
            kBannerRetrySeconds, [this] { RequestBanner(); }, kBannerRetry);
    });
    banner_->Load();
}

void MyGoogleAds::OnBannerLoaded() {
    CancelInvoke(kBannerRetry);
    // A banner that comes late must not cover the hand at a table that has no room for it.
    SetAdCanvas(!canvas_unwanted_);
    // The strip is measured for the first banner only, and later loads leave the layout alone.
    if (std::exchange(had_banner_, true)) return;
    const int height = banner_->HeightInPixels();
    if (gateway_.Statics().LargeBanner != banner_mode::kLargeAdaptive || height <= 0) return;
    // Stored for the next start, when BannerArea lays the strip out from it before any banner has
    // loaded.
    GetEngine().Settings().SetFloat(banner_setting::kHeight, height);
    Area.ReResizeBannerCovered(BannerArea::Fit::Measured, banner_mode::kLargeAdaptive, height);
}

void MyGoogleAds::SetAdCanvas(bool shown) {
    // Remembered even when there is no banner yet, because OnBannerLoaded applies it when one
    // arrives.
    canvas_unwanted_ = !shown;
    Area.SetShown(shown);
    // The strip follows `shown` for any network, but only the main network's banner is shown or
    // hidden from here.
    if (IsBanner != AdvertSource::Main || !banner_) return;
    if (shown) return banner_->Show();
    banner_->Hide();
}

void MyGoogleAds::ShowBaner() {
    if (banner_ && Area.IsShown()) banner_->Show();
}

void MyGoogleAds::RequestInterstitial() {
    // Repeated on each retry, so the retries end once the popup slot has moved to another network.
    if (IsPopup != AdvertSource::Main) return;
    interstitial_.reset();
    network_.LoadInterstitial().Then(this, [this](const LoadedAdvert& loaded) {
        interstitial_ = loaded.value;
        // A failed load leaves the pointer null, and the next attempt follows after 120 seconds.
        if (!interstitial_) Invoke(kInterstitialRetrySeconds, [this] { RequestInterstitial(); });
    });
}

void MyGoogleAds::ShowInterstitial() {
    // With the main network chosen, a ready interstitial is shown, and otherwise the fallback
    // steps in only if AdsMixIsPopup allows it. With the fallback chosen for the slot itself, it
    // is used directly.
    const bool main = IsPopup == AdvertSource::Main;
    if (main && interstitial_ && interstitial_->CanShow()) return interstitial_->Show();
    if ((main ? AdsMixIsPopup : IsPopup) == AdvertSource::Fallback) fallback_.ShowAdX();
}

void MyGoogleAds::CloseInterstitial() {
    AdvertStage& stage = gateway_.GetPlatform().Stage;
    // The format is checked so that a rewarded advert on the screen is left running.
    if (stage.FullScreen() && stage.FullScreen()->format == AdvertFormat::Interstitial) stage.Close();
}

void MyGoogleAds::CreateAndLoadRewardedAd() {
    network_.LoadRewarded().Then(this, [this](const LoadedAdvert& loaded) {
        SetMyRewardLoading(loaded.value != nullptr);
        // The next attempt comes after 420 seconds, which is seven minutes, and reward_loaded_ is
        // already false by then.
        if (!loaded.value) return Invoke(kRewardedRetrySeconds, [this] { CreateAndLoadRewardedAd(); });
        rewarded_ = loaded.value;
        rewarded_->RewardEarned.Listen(this, [this] { SendRewardedPoint(); });
        // Each advert is good for one showing, so the next is asked for as soon as this one has been seen.
        rewarded_->Closed.Listen(this, [this] { CreateAndLoadRewardedAd(); });
    });
}

void MyGoogleAds::SendRewardedPoint() {
    if (auto* menu = GetEngine().FindComponent<CoinMenu>()) menu->SendRewardedPoint();
}

void MyGoogleAds::SetMyRewardLoading(bool loaded) {
    reward_loaded_ = loaded;
    auto* timer = GetEngine().FindComponent<CheckAdsTimer>();
    // The flag above is kept even without a timer in the scene. The button is touched only when
    // the cool-down is over, and the offer is drawn first because EnableScrButton requires one
    // above 0.
    if (!loaded || !timer || !gateway_.CoolDown.TimeOkey) return;
    gateway_.CoolDown.BeforeRewardedAdsCoinShow = gateway_.Coins.MyRandomCoin();
    timer->EnableScrButton();
}

void MyGoogleAds::ShowRewardedAd() {
    if (IsRewarded != AdvertSource::Main) return;
    // If the main network has nothing ready to show, the coin menu is asked for the fallback's
    // advert instead.
    if (rewarded_ && rewarded_->CanShow()) return rewarded_->Show();
    if (auto* menu = GetEngine().FindComponent<CoinMenu>()) menu->ShowRewardedForceUnity();
}

}  // namespace koz
