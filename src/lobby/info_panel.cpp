/*
 * Binds the information panel and the rating dialog to their buttons in the constructor; after
 * that it works from clicks, apart from the public calls that show or hide the panel. The page
 * buttons open pages through the engine, the two game buttons go to the gateway's coin service,
 * and a rating answer is stored through its user service. Putting the rating off only closes the
 * dialog, so the rate state stays as it was.
 */
#include "lobby/info_panel.h"

#include "engine/engine.h"
#include "lobby/main_menu_online.h"
#include "services/gateway.h"
#include "table/product_links.h"

namespace koz {

InfoPanel::InfoPanel(MainMenuOnline& menu, Object& root)
    : menu_(menu), panel_(root.Get("InfoMenu")), rate_box_(root.Get("RateBox")) {
    constexpr std::pair<const char*, void (InfoPanel::*)()> kButtons[] = {
        {"InfoButton", &InfoPanel::ShowInfoMenu},
        {"CloseInfoMenu", &InfoPanel::HideInfoMenu},
        {"RateButton", &InfoPanel::RateButton},
        {"FcbButton", &InfoPanel::FcbButton},
        {"PrivacyPolicyButton", &InfoPanel::PrivacyPolicyUrl},
        {"DavloButton", &InfoPanel::GoToDavlo},
        {"FenrikButton", &InfoPanel::GoToFenrik},
        {"RateNowButton", &InfoPanel::GoRateWithDialog},
        {"RateNeverButton", &InfoPanel::NewerRateWithDialog},
        {"RateLaterButton", &InfoPanel::HideRateWithDialog},
    };
    // Each handler keeps a plain `this`, so the panel must stay at its address for as long as the
    // buttons can be clicked.
    for (const auto& [name, action] : kButtons) root.Get(name).OnClick(&menu, std::bind(action, this));
    panel_.Get("ExitButton").OnClick(&menu, [&menu] { menu.Prompt.ExitGame(); });
}

void InfoPanel::ShowInfoMenu() { panel_.Show(); }
void InfoPanel::HideInfoMenu() { panel_.Hide(); }

void InfoPanel::RateButton() { OpenRatingPage(menu_.GetEngine()); }
void InfoPanel::FcbButton() { OpenFacebookPage(menu_.GetEngine()); }
void InfoPanel::PrivacyPolicyUrl() { OpenPrivacyPolicy(menu_.GetEngine()); }
void InfoPanel::GoToDavlo() { menu_.Gateway.Coins.CheckDownloadPoint("davlodownloadnew"); }
void InfoPanel::GoToFenrik() { menu_.Gateway.Coins.CheckDownloadPoint("fenrikdownloadnew"); }

void InfoPanel::GoRateWithDialog() {
    HideRateWithDialog();
    RateButton();
    // Recorded as soon as the page has been asked for, without an answer from it.
    menu_.Gateway.Users.SetRate(rate_state::kRated);
}

void InfoPanel::NewerRateWithDialog() {
    HideRateWithDialog();
    menu_.Gateway.Users.SetRate(rate_state::kNever);
}

void InfoPanel::HideRateWithDialog() { rate_box_.Hide(); }

}  // namespace koz
