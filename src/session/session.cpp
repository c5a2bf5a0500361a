#include "session/session.h"

#include "engine/engine.h"
#include "services/gateway.h"
#include "session/lobby_listener.h"
#include "session/my_server.h"
#include "session/room_listener.h"

namespace koz {
namespace {

// Loads the table of the room that the player enters. The room's events wait until that scene can hear them.
class RoomSceneFollower : public Component {
public:
    RoomSceneFollower(Object& object, RoomClient& rooms) : Component(object) {
        rooms.SceneRequested.Listen(this, [this, &rooms](const QString& scene) {
            if (!RoomKind::OfScene(scene) || scene == GetEngine().SceneName()) return;
            rooms.HoldEvents();
            GetEngine().LoadScene(scene);
        });
        GetEngine().SceneLoaded.Listen(this, [&rooms](const QString& scene) {
            // Another load may have overtaken the table's, and nobody else would play the seat.
            if (!RoomKind::OfScene(scene) && rooms.InRoom()) rooms.LeaveRoom();
            rooms.ReleaseEvents();
        });
    }
};

}  // namespace

void AddSession(Object& server, std::optional<RoomKind> table) {
    auto& session = server.Add<MyServer>(MyFireBaseAction::Instance(server.GetEngine()), table);
    if (table) {
        server.Add<RoomListener>(session);
    } else {
        server.Add<OnlineMainListeners>(session);
    }
}

void AddRoomSceneFollower(Object& persistent) {
    persistent.Add<RoomSceneFollower>(MyFireBaseAction::Instance(persistent.GetEngine()).Rooms());
}

}  // namespace koz
