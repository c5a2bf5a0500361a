#pragma once

namespace koz {

class MainMenuOnline;
class Object;

// The offer of coins for watching an advert. The remote configuration chooses between its two panels.
class RewardedOffer {
public:
    RewardedOffer(MainMenuOnline& menu, Object& root);

private:
    void FirstAskRewarded();
    void ShowAdsWarningMessage();
    void ShowRewardedAd();
    void Close();

    MainMenuOnline& menu_;
    Object& bonus_;
    Object& plain_;
};

}  // namespace koz
