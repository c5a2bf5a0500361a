#pragma once

#include <optional>

#include "session/room_kinds.h"

namespace koz {

class Object;

// Gives an online scene its `MyServer` and its listener. Add them before the components that use them when
// they awake. `table` is the scene's table; the lobby has none.
void AddSession(Object& server, std::optional<RoomKind> table);

// Makes a persistent object load the table of every room that the player enters.
void AddRoomSceneFollower(Object& persistent);

}  // namespace koz
