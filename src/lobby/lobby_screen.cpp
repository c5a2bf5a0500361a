/*
 * Loads the lobby's QML and hands its root to the parts, which look up their objects there while
 * being built.
 */
#include "lobby/lobby_screen.h"

#include "engine/engine.h"
#include "lobby/main_menu_online.h"

namespace koz {

LobbyScreen::LobbyScreen(MainMenuOnline& menu)
    : Root(menu.GetEngine().Instantiate("lobby/Lobby.qml")),
      Buttons(menu, Root),
      Browser(menu, Root),
      Form(menu, Root),
      Offer(menu, Root),
      Ranking(menu, Root),
      Options(menu, Root),
      Info(menu, Root),
      Account(menu, Root) {}

}  // namespace koz
