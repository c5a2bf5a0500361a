#pragma once

#include <list>

#include "harness/world.h"
#include "platform/room_client.h"
#include "session/room_kinds.h"

namespace koz {

// Bare connections that each hold one custom room open, so that a lobby has rooms to list.
// It must last as long as the world steps.
class RoomHosts {
public:
    explicit RoomHosts(World& world);

    // Lists a room of five hands and 1,600 coins with one player, with `changes` applied to its properties.
    // Rooms are listed by name.
    RoomClient& Open(const QString& name, Variant variant, const Properties& changes = {});

private:
    void Tick();

    LoopbackServer& server_;
    LoopbackNetwork network_;
    std::list<RoomClient> hosts_;
    QObject alive_;
};

}  // namespace koz
