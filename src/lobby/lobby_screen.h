#pragma once

#include "lobby/account_panel.h"
#include "lobby/create_room_form.h"
#include "lobby/info_panel.h"
#include "lobby/lobby_buttons.h"
#include "lobby/options_panel.h"
#include "lobby/rewarded_offer.h"
#include "lobby/room_browser.h"
#include "lobby/world_ranking.h"
#include "table/banner_shift.h"

namespace koz {

// The duties that the menu has only in the lobby. Each binds its own buttons under `Root`.
struct LobbyScreen {
    explicit LobbyScreen(MainMenuOnline& menu);

    Object& Root;  // "NewMenu"
    BannerShift Shift = BannerShift::ForMenus();
    LobbyButtons Buttons;
    RoomBrowser Browser;
    CreateRoomForm Form;
    RewardedOffer Offer;
    WorldRanking Ranking;
    OptionsPanel Options;
    InfoPanel Info;
    AccountPanel Account;
};

}  // namespace koz
