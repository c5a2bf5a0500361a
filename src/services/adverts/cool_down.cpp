/*
 * Decides when the rewarded-advert button can be pressed. Its state belongs to the gateway and is
 * shared with MyGoogleAds: TimeOkey says that the cool-down is over, NextStartedTime when it will
 * be, and BeforeRewardedAdsCoinShow what reward is on offer. DisableInter starts a cool-down,
 * CheckStartedTime re-arms itself until the time has come, and EnableScr ends it. The button needs
 * a loaded advert as well, so whichever comes last, advert or deadline, enables it.
 */
#include "services/adverts/cool_down.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/room_client.h"
#include "services/adverts/google_ads.h"
#include "services/gateway.h"

namespace koz {
namespace {

constexpr auto kRecheck = "CheckStartedTime";
// Puts the next look shortly after the deadline, so that it finds the time already past.
constexpr double kRecheckSlackSeconds = 3;
constexpr int kSecondsPerMinute = 60;

}  // namespace

CheckAdsTimer::CheckAdsTimer(Object& object, MyFireBaseAction& gateway, MyGoogleAds& adverts)
    : Component(object), gateway_(gateway), adverts_(adverts), state_(gateway.CoolDown) {}

void CheckAdsTimer::Awake() {
    // The button starts disabled and is enabled only by the checks that follow.
    SetClickable(false);
    ShowInfo();
    const bool connected = gateway_.Rooms().IsConnected();
    if (state_.TimeOkey) {
        EnableScr();
    } else if (connected) {
        CheckStartedTime();
    }

    const qint64 balance = gateway_.Statics().Coin;
    // A player below kLowBalance skips the rest of the cool-down. A negative balance is offered a
    // random amount, and one from 0 up the fixed reward. The offer is set before EnableScr,
    // because EnableScrButton ignores an offer of 0.
    if (!connected || balance >= CoinLedger::kLowBalance) return;
    state_.BeforeRewardedAdsCoinShow =
        balance < 0 ? gateway_.Coins.MyRandomCoin() : CoinLedger::kAdvertReward;
    EnableScr();
}

void CheckAdsTimer::Start() { adverts_.SetAdCanvas(true); }

void CheckAdsTimer::CheckStartedTime() {
    if (state_.TimeOkey) return;
    // Without a known end time there is nothing to wait for, so the coin ledger is asked to check
    // it, provided there is a connection.
    if (!state_.NextStartedTime.isValid()) {
        if (gateway_.Rooms().IsConnected()) gateway_.Coins.CheckAdsTime();
        return;
    }
    const double seconds_left = GetEngine().Now().msecsTo(state_.NextStartedTime) / 1000.0;
    if (seconds_left <= 0) return EnableScr();
    // Cancelling first leaves a single look pending. With 10 seconds left it comes after 13.
    CancelInvoke(kRecheck);
    Invoke(
        seconds_left + kRecheckSlackSeconds, [this] { CheckStartedTime(); }, kRecheck);
}

void CheckAdsTimer::WaitMinutes(qint64 minutes) {
    // Five minutes become 300 seconds from now, and 0 ends the cool-down at once. CheckStartedTime
    // returns early while TimeOkey is set, which is why DisableInter clears it beforehand.
    state_.NextStartedTime = GetEngine().Now().addSecs(minutes * kSecondsPerMinute);
    CheckStartedTime();
}

void CheckAdsTimer::EnableScr() {
    // Set even when no advert is loaded, so that SetMyRewardLoading can enable the button when one
    // arrives.
    state_.TimeOkey = true;
    if (adverts_.MyRewardLoading()) EnableScrButton();
}

void CheckAdsTimer::EnableScrButton() {
    ShowInfo();
    if (state_.BeforeRewardedAdsCoinShow > 0) SetClickable(true);
}

void CheckAdsTimer::DisableInter() {
    state_.TimeOkey = false;
    SetClickable(false);
    WaitMinutes(state_.NextMin);
}

void CheckAdsTimer::Ready(bool just_watched) {
    const qint64 balance = gateway_.Statics().Coin;
    // While the cool-down runs, a player with coins loses the button until the deadline is checked
    // again.
    if (!state_.TimeOkey && balance > 0) {
        SetClickable(false);
        CheckStartedTime();
    }
    if (gateway_.MAuthKey.isEmpty() || balance >= CoinLedger::kLowBalance || just_watched) return;
    state_.BeforeRewardedAdsCoinShow = gateway_.Coins.MyRandomCoin();
    // The earlier wait is stopped so that repeated calls leave only one routine running.
    waiting_.Stop();
    waiting_ = StartRoutine(EnableWhenLoaded());
}

// Enables the button without touching TimeOkey, so the cool-down itself goes on for this player.
Routine CheckAdsTimer::EnableWhenLoaded() {
    const auto loaded = [this] { return adverts_.MyRewardLoading(); };
    co_await Until(loaded);
    EnableScrButton();
}

void CheckAdsTimer::SetClickable(bool clickable) const {
    if (Object* button = GetEngine().FindAny("RewardedAdsButton")) button->SetInteractable(clickable);
}

void CheckAdsTimer::ShowInfo() const {
    Object* info = GetEngine().FindAny("RewardedAdsInfoText");
    if (!info) return;
    info->SetText("Reklam");
    if (Object* parent = info->Parent()) parent->Show();
}

}  // namespace koz
