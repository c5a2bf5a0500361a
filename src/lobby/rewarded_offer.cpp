/*
 * Takes the player from the lobby's advert button to the advert. FirstAskRewarded decides whether
 * the offer may open, ShowAdsWarningMessage clears other panels away and shows one of the two, and
 * the buttons on either lead to ShowRewardedAd or Close. The game buttons are disabled for as long
 * as the offer is open.
 */
#include "lobby/rewarded_offer.h"

#include "core/coin_text.h"
#include "core/my_static.h"
#include "engine/engine.h"
#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "platform/room_client.h"
#include "services/adverts/google_ads.h"
#include "services/gateway.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr auto kHasAsked = "FirstAskAds";

}  // namespace

RewardedOffer::RewardedOffer(MainMenuOnline& menu, Object& root)
    : menu_(menu), bonus_(root.Get("AdsWarning")), plain_(root.Get("AdsWarningX")) {
    root.Get("RewardedAdsButton").OnClick(&menu, [this] { FirstAskRewarded(); });
    // Both panels use the same names for their buttons, so one loop serves them.
    for (const Object* panel : {&bonus_, &plain_}) {
        panel->Get("WatchAdsButton").OnClick(&menu, [this] { ShowRewardedAd(); });
        panel->Get("CloseAdsWarning").OnClick(&menu, [this] { Close(); });
    }
}

void RewardedOffer::FirstAskRewarded() {
    if (!menu_.Rooms.IsConnected())
        return menu_.Modal.ErrorMessage("Reklam izlemek için giriş yapmış olmalısınız!");
    // The offer gives way without a message while a progress bar, the room list or the create form
    // is showing.
    if (menu_.Modal.IsActive() || menu_.IsRoomListShown() || menu_.Lobby->Form.IsShown()) return;
    ShowAdsWarningMessage();
}

void RewardedOffer::ShowAdsWarningMessage() {
    menu_.Lobby->Options.HideOptionMenu();
    menu_.Lobby->Info.HideInfoMenu();
    menu_.Lobby->Ranking.HideWorldRanking();
    // Undone in Close, which both buttons of the offer pass through.
    menu_.DisableIhaleButton();

    const bool bonus = menu_.Statics.bonusmenu;
    bonus_.SetActive(bonus);
    plain_.SetActive(!bonus);
    const QString reward = FormatCoins(menu_.Gateway.CoolDown.BeforeRewardedAdsCoinShow);
    Object& text = (bonus ? bonus_ : plain_).Get("AdsWarningText");
    text.SetText("Kısa bir reklamı sonuna kadar izleyin, <color=yellow>" + reward + "</color> puan kazanın.");
}

void RewardedOffer::ShowRewardedAd() {
    Close();
    menu_.GetEngine().Settings().SetInt(kHasAsked, 1);
    // Set before the advert opens, since the listener connects again after a drop only while this
    // stands.
    menu_.Statics.RewardedShowAds = true;
    menu_.Gateway.GetComponent<MyGoogleAds>()->ShowRewardedAd();
}

void RewardedOffer::Close() {
    bonus_.Hide();
    plain_.Hide();
    menu_.EnableAllButton();
}

}  // namespace koz
