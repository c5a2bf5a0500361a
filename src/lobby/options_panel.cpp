/*
 * Fills the options panel each time it opens and stores the preferences only on a yes.
 * ShowOptionMenu sets the account buttons from the connection and the linked providers, then loads
 * the controls before the panel appears, so changes dropped with a no are overwritten at the next
 * opening.
 */
#include "lobby/options_panel.h"

#include "engine/engine.h"
#include "lobby/account_panel.h"
#include "lobby/main_menu_online.h"
#include "platform/room_client.h"
#include "services/gateway.h"
#include "table/card_properties.h"
#include "table/felt.h"
#include "table/menu/option_controls.h"

namespace koz {

OptionsPanel::OptionsPanel(MainMenuOnline& menu, Object& root) : menu_(menu), panel_(root.Get("OptionMenu")) {
    root.Get("OptionButton").OnClick(&menu, [this] { ShowOptionMenu(); });
    panel_.Get("YesButton").OnClick(&menu, [this] { SaveOptionMenu(); });
    panel_.Get("NoButton").OnClick(&menu, [this] { HideOptionMenu(); });
}

void OptionsPanel::ShowOptionMenu() {
    const bool connected = menu_.Rooms.IsConnected();
    for (const auto& [name, provider] : kLinkButtons) {
        // Links are looked up only while connected; otherwise each button shows as not linked and
        // is disabled.
        const bool linked = connected && menu_.Gateway.Links.IsLinked(provider);
        Object& button = panel_.Get(name);
        button.Get("ismerged").SetActive(linked);
        button.SetInteractable(connected && !linked);
    }
    for (const char* name : {"ClosedSession", "DeleteAccount"}) panel_.Get(name).SetInteractable(connected);
    LoadOptionControls(panel_);
    panel_.Show();
}

void OptionsPanel::HideOptionMenu() { panel_.Hide(); }

void OptionsPanel::SaveOptionMenu() {
    StoreOptionControls(panel_);
    HideOptionMenu();
    // These follow the storing because neither call is handed the new values.
    menu_.GetComponent<CardProperties>()->SetOnlineRules();
    SetBackgroundColor(menu_.GetEngine());
}

}  // namespace koz
