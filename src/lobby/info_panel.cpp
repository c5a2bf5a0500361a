#include "lobby/info_panel.h"

#include "engine/engine.h"
#include "lobby/main_menu_online.h"
#include "services/gateway.h"
#include "table/product_links.h"

namespace koz {

InfoPanel::InfoPanel(MainMenuOnline& menu, Object& root) : menu_(menu), panel_(root.Get("InfoMenu")) {
    root.Get("InfoButton").OnClick(&menu, [this] { panel_.Show(); });
    panel_.Get("CloseInfoMenu").OnClick(&menu, [this] { HideInfoMenu(); });
    panel_.Get("ExitButton").OnClick(&menu, [&menu] { menu.Prompt.ExitGame(); });
    BindLinks();
    BindRating(root.Get("RateBox"));
}

void InfoPanel::HideInfoMenu() { panel_.Hide(); }

void InfoPanel::BindLinks() {
    Engine& engine = menu_.GetEngine();
    const CoinLedger& ledger = menu_.Gateway.Coins;
    panel_.Get("RateButton").OnClick(&menu_, [&engine] { OpenRatingPage(engine); });
    panel_.Get("FcbButton").OnClick(&menu_, [&engine] { OpenFacebookPage(engine); });
    panel_.Get("PrivacyPolicyButton").OnClick(&menu_, [&engine] { OpenPrivacyPolicy(engine); });
    panel_.Get("DavloButton").OnClick(&menu_, [&ledger] { ledger.CheckDownloadPoint("davlodownloadnew"); });
    panel_.Get("FenrikButton").OnClick(&menu_, [&ledger] { ledger.CheckDownloadPoint("fenrikdownloadnew"); });
}

void InfoPanel::BindRating(Object& dialog) {
    for (Object* button : dialog.Buttons()) button->OnClick(&menu_, [&dialog] { dialog.Hide(); });
    dialog.Get("RateNowButton").OnClick(&menu_, [this] {
        OpenRatingPage(menu_.GetEngine());
        menu_.Gateway.Users.SetRate(rate_state::kRated);
    });
    dialog.Get("RateNeverButton").OnClick(&menu_, [this] {
        menu_.Gateway.Users.SetRate(rate_state::kNever);
    });
}

}  // namespace koz
