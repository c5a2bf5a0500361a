/*
 * Switches the middle of the lobby between the login buttons and the pages of variants, and binds
 * the buttons on those pages. The game buttons start disabled, and ShowChoiceGameType enables them
 * only if the room service is ready at that moment; hiding the pages disables them again.
 * ShowForConnection chooses the view from the connection alone.
 */
#include "lobby/lobby_buttons.h"

#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/scene_names.h"

namespace koz {

LobbyButtons::LobbyButtons(MainMenuOnline& menu, Object& root)
    : menu_(menu),
      login_(root.Get("ButtonListLogin")),
      google_(login_.Get("GoogleLoginButton")),
      game_types_(root.Get("ChoiceGameType")),
      pages_(game_types_.Get("Contenter")) {
    google_.SetActive(menu.Gateway.Google.ShoowGoogleLogin);
    SetAllButtonGame(false);
    BindPages();
    root.Get("OfflineButton").OnClick(&menu, [&menu] { menu.Prompt.ChangeOffline(scene::Main); });
}

void LobbyButtons::BindPages() {
    for (const VariantInfo& info : kVariants) {
        // The name of the offline scene is also the prefix of the button names, so for a scene
        // named X the QML needs XOnlineButton, XRoomListButton and so on. Renaming one means
        // renaming the other.
        const QString name = scene::OfflineTable(info.variant);
        const Variant variant = info.variant;
        const auto bind = [&](const char* suffix, std::function<void()> action) {
            pages_.Get(name + suffix).OnClick(&menu_, std::move(action));
        };
        bind("OnlineButton", [this, variant] { menu_.Server.Matching.JoinMyRandomRoom(variant); });
        bind("RoomListButton", [this, variant] { menu_.Server.Matching.ListRoomButton(variant); });
        bind("CreateRoomButton", [this, variant] { menu_.Lobby->Form.ShowCreateRoomView(variant); });
        bind("OfflineButton", [this, name] { menu_.Prompt.ChangeOffline(name); });
    }
}

bool LobbyButtons::GetLoginMenuIsActive() const { return login_.IsActive(); }

void LobbyButtons::SetLoginMenuShown(bool shown) { login_.SetActive(shown); }

void LobbyButtons::SetLoginButtons(bool interactable) {
    for (Object* button : login_.Buttons()) button->SetInteractable(interactable);
    // Comes after the loop, which may reach this button too, so that it stays disabled when Google
    // login is not on offer.
    google_.SetInteractable(interactable && menu_.Gateway.Google.ShoowGoogleLogin);
}

void LobbyButtons::ShowChoiceGameType() {
    game_types_.Show();
    SetAllButtonGame(menu_.Rooms.IsReady());
}

void LobbyButtons::HideChoiceGameType() {
    SetAllButtonGame(false);
    game_types_.Hide();
}

void LobbyButtons::SetAllButtonGame(bool interactable) {
    for (Object* button : pages_.Buttons()) button->SetInteractable(interactable);
}

void LobbyButtons::ShowForConnection() {
    const bool connected = menu_.Rooms.IsConnected();
    SetLoginMenuShown(!connected);
    // Connected need not mean ready, so the pages can appear with their buttons still disabled.
    if (connected) return ShowChoiceGameType();
    HideChoiceGameType();
}

}  // namespace koz
