#pragma once

#include <memory>

#include "engine/component.h"
#include "services/adverts/banner_area.h"
#include "table/table_services.h"

namespace koz {

class AdNetwork;
class AdsInitializer;
class Banner;
class FullScreenAdvert;
class MyFireBaseAction;

// Who serves one kind of advert.
enum class AdvertSource { None, Main, Social, Fallback };

// The advert controller: the banner, the interstitial after a match and the rewarded advert. It lives on the
// persistent object "MyGoogleAds"; the advert configuration chooses its networks.
class MyGoogleAds : public Component, public TableAdverts {
public:
    MyGoogleAds(Object& object, MyFireBaseAction& gateway, AdsInitializer& fallback);

    // Shows or hides the strip and its banner.
    void SetAdCanvas(bool shown) override;
    void ShowInterstitial() override;
    // Loads the next one.
    void RequestInterstitial() override;
    void CloseInterstitial() override;
    // The scene's `CoinMenu` hears of the reward, or that no advert is ready. The next one is loaded as soon
    // as this one has been closed.
    void ShowRewardedAd();
    void SendRewardedPoint();

    // A rewarded advert has been loaded. It stays true while the next one is being loaded.
    bool MyRewardLoading() const { return reward_loaded_; }
    void SetMyRewardLoading(bool loaded);
    void ShowBaner();

    // Each gives its slot to the main network and asks that for an advert, starting it if need be.
    void RequestAdmobBanner();
    void RequestAdmobPopup();
    void RequestAdmobRewarded();
    void GoogleStart();

    // The same for the fallback network, which has interstitials only.
    void RequestUnityBanner();
    void RequestUnityPopup();
    // Lets it stand in when the main network has no interstitial ready.
    void RequestAdsMixUnityPopup();
    void UnityStart();

    // The social network can be given a slot, but shows nothing in it.
    void ShowFacebookBanner() { IsBanner = AdvertSource::Social; }
    void ShowFacebookPopup() { IsPopup = AdvertSource::Social; }
    void ShowFacebookRewarded() { IsRewarded = AdvertSource::Social; }

    AdvertSource IsBanner = AdvertSource::None;
    AdvertSource IsPopup = AdvertSource::None;
    AdvertSource IsRewarded = AdvertSource::None;
    AdvertSource AdsMixIsPopup = AdvertSource::None;
    BannerArea Area;

private:
    enum class State { NotStarted, Starting, Started };

    void Request(bool& pending);
    void ServePending();
    void RequestBanner();
    void OnBannerLoaded();
    void CreateAndLoadRewardedAd();

    MyFireBaseAction& gateway_;
    AdNetwork& network_;
    AdsInitializer& fallback_;
    State state_ = State::NotStarted;
    bool fallback_started_ = false;
    bool pending_banner_ = false;
    bool pending_rewarded_ = false;
    bool pending_popup_ = false;
    bool had_banner_ = false;
    bool canvas_unwanted_ = false;
    bool reward_loaded_ = false;
    std::shared_ptr<Banner> banner_;
    std::shared_ptr<FullScreenAdvert> interstitial_;
    std::shared_ptr<FullScreenAdvert> rewarded_;
};

}  // namespace koz
