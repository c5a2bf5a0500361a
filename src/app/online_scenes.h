#pragma once

#include <optional>

#include "session/room_kinds.h"

// What the lobby and the eight online tables have in common. `table` is the scene's table; the lobby has
// none.
namespace koz {

class App;
class Object;

// The object "Server" with the status modal and the session. It comes before whatever uses them.
Object& CreateOnlineServer(App& app, std::optional<RoomKind> table);

// The menu, which at a table is the in-game menu, the prompt, the reconnect dialog and the coin panels, and
// then the services. It comes last, and needs `CardProperties` on the camera.
void AddOnlineMenu(App& app, Object& camera, Object& server);

}  // namespace koz
