#include "session/leaving.h"

#include "engine/engine.h"
#include "session/my_server.h"
#include "table/lobby_message.h"
#include "table/scene_names.h"

namespace koz {
namespace {

constexpr double kAnswerSeconds = 7;
constexpr double kFarewellSeconds = 2;

}  // namespace

void Leaving::LeaveRoom(int message) {
    if (HasLeftRoom) return;
    if (!server_.Rooms.LeaveRoom()) {
        return ReturnToLobby(message == kNoMessage ? lobby_message::LostWhileLeaving : message);
    }
    if (message != kNoMessage) server_.Statics.ImportantMessage = message;
    StopTable();
    server_.StartRoutine(CheckLeaveRoom());
}

void Leaving::ReturnToLobby(int message) {
    if (std::exchange(returning_, true)) return;
    server_.Statics.ImportantMessage = message;
    StopTable();
    server_.StartRoutine(ExitRoom());
}

void Leaving::StopTable() {
    HasLeftRoom = true;
    server_.Rejoin.TryReConnection = false;
    server_.StopAllRoutines();
    server_.Coins.SettleOwed();
    if (server_.Table) server_.Table->StopPlaying();
    if (server_.Clock) server_.Clock->StopClock();
}

// Waits for the room to let the player go, but not for ever.
Routine Leaving::CheckLeaveRoom() {
    const double deadline = server_.GetEngine().RealTime() + kAnswerSeconds;
    while (server_.Rooms.State() == RoomState::Leaving && server_.GetEngine().RealTime() < deadline) {
        co_await NextFrame();
    }
    if (!server_.Rooms.IsReady()) {
        ReturnToLobby(lobby_message::LostWhileLeaving);
        co_return;
    }
    co_await Seconds(kFarewellSeconds);
    co_await ExitRoom();
}

// A connection that is still on its way ends here, or the lobby would announce its loss over our message.
Routine Leaving::ExitRoom() {
    RoomClient& rooms = server_.Rooms;
    if (!rooms.IsReady()) rooms.Disconnect();
    while (rooms.State() == RoomState::Disconnecting) co_await NextFrame();
    rooms.LeaveRoom();
    rooms.SetPlayerProperties(
        {{player_key::kSeat, kNoSeat}, {player_key::kReady, static_cast<int>(Readiness::Waiting)}});
    server_.Coins.SetUserCoinDown(0);
    server_.GetEngine().LoadScene(scene::Lobby);
}

}  // namespace koz
