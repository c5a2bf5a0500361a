/*
 * Builds the table's menu and the reconnect dialog from one QML file and connects their buttons.
 * Leaving and exiting are handed to the menu's prompt, while reconnecting and the forced return go
 * to the rooms and the server session. The coin panel opens and closes together with the menu
 * panel.
 */
#include "lobby/in_game_menu.h"

#include "engine/engine.h"
#include "lobby/main_menu_online.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {

InGameMenu::InGameMenu(MainMenuOnline& menu)
    : menu_(menu),
      root_(menu.GetEngine().Instantiate("lobby/InGameMenu.qml")),
      panel_(root_.Get("MainMenu")),
      reconnect_(root_.Get("ReconnectDialog")) {
    root_.Get("ContinueButton").OnClick(&menu, [this] { ContinueGame(); });
    root_.Get("LeaveRoomButton").OnClick(&menu, [&menu] { menu.Prompt.CustomOnLeftRoom(); });
    root_.Get("ExitButton").OnClick(&menu, [&menu] { menu.Prompt.ExitGame(); });
    root_.Get("ReconnectButton").OnClick(&menu, [this] { MyReConnect(); });
    root_.Get("ReturnMainMenuButton").OnClick(&menu, [this] { ForceReturnMainMenu(); });
}

// This button is bound through the menu by name, unlike those above, which are looked up in this
// object's own root.
void InGameMenu::Start() {
    menu_.Bind("PropertiesButton", [this] { ShowMenu(); });
}

void InGameMenu::ShowMenu() {
    panel_.Show();
    // Sets the amount at once instead of counting up to it.
    menu_.Coins.setCoinNatural(menu_.Statics.Coin);
}

void InGameMenu::ContinueGame() {
    panel_.Hide();
    menu_.Coins.HideCoinPanel();
}

// Can be called again for each new value of the countdown, as it replaces the text and shows the
// dialog.
void InGameMenu::ShowReconnectDialog(int seconds_left) {
    reconnect_.Get("ReTryText").SetText("Kalan Süre : " + QString::number(seconds_left));
    reconnect_.Show();
}

// Hides the whole dialog with its buttons, not just the text.
void InGameMenu::HideReconnectText() { reconnect_.Hide(); }

// A plain reconnection would give the seat up, and a modal that stayed would cover the table once it is back.
void InGameMenu::MyReConnect() {
    menu_.Modal.RestartBar(MyProgressMenu::kFullBar, 2, "Tekrar Bağlanıyor", BarTag::Idle, BarEnd::Hide);
    menu_.Rooms.ReconnectAndRejoin();
}

void InGameMenu::ForceReturnMainMenu() {
    // Drops the connection before going back to the lobby, with no message for the player.
    menu_.Rooms.Disconnect();
    menu_.Server.Exit.ReturnToLobby(kNoMessage);
}

}  // namespace koz
