#include "session/rejoin.h"

#include "engine/engine.h"
#include "services/gateway.h"
#include "session/history.h"
#include "session/my_server.h"
#include "table/game_context.h"
#include "table/lobby_message.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr int kRejoinSeconds = 25;
constexpr double kPauseSeconds = 1;     // Between a failed try and the next.
constexpr double kLastTrySeconds = 10;  // Some round trips on the slowest network.

}  // namespace

void Rejoining::Listen() {
    server_.Rooms.Disconnected.Listen(&server_, [this](DisconnectCause cause) { OnDisconnected(cause); });
    server_.Rooms.JoinFailed.Listen(&server_, [this](int, const QString&) {
        if (TryReConnection) server_.Exit.ReturnToLobby(lobby_message::RoomClosed);
    });
}

void Rejoining::MyDisconnect() {
    TryReConnection = true;
    server_.Rooms.Disconnect();
}

void Rejoining::OnDisconnected(DisconnectCause cause) {
    if (!TryReConnection && cause != DisconnectCause::ByClient) {
        const QString kind =
            server_.IsCustom() ? "OnConnectionFailNewCustomPun2" : "OnConnectionFailNewCustomRandomPun2";
        server_.Report(NameOf(cause), kind + server_.Gateway.MyPhotonRegion);
        TryReConnection =
            server_.Rooms.WasInRoom() && server_.SeatOf(server_.Me()) != kNoSeat && IsNetworkCause(cause);
    }
    if (server_.Exit.HasLeftRoom) return server_.Exit.ReturnToLobby(lobby_message::LostWhileLeaving);
    if (!TryReConnection) return server_.Exit.ReturnToLobby(lobby_message::SignInAgain);
    if (retries_.IsRunning()) {
        next_try_ = server_.GetEngine().RealTime() + kPauseSeconds;
    } else {
        retries_ = server_.StartRoutine(MyReturnRoom());
    }
}

Routine Rejoining::MyReturnRoom() {
    const Engine& engine = server_.GetEngine();
    const double lost_at = engine.RealTime();
    next_try_ = lost_at;
    for (int shown = -1; engine.RealTime() - lost_at <= kRejoinSeconds;) {
        const int elapsed = static_cast<int>(engine.RealTime() - lost_at);
        if (std::exchange(shown, elapsed) != elapsed)
            server_.Menu->ShowReconnectDialog(elapsed, kRejoinSeconds);
        const bool is_due =
            server_.Rooms.State() == RoomState::Disconnected && engine.RealTime() >= next_try_;
        if (is_due && !server_.Rooms.ReconnectAndRejoin()) {
            server_.Modal->ErrorMessage("Lütfen tekrar giriş yapın");
            break;
        }
        co_await NextFrame();
    }
    // A try sent during the cut waits long for its answer, and the one after may still be on its way now.
    while (server_.Rooms.State() != RoomState::Disconnected &&
           engine.RealTime() - lost_at <= kRejoinSeconds + kLastTrySeconds) {
        co_await NextFrame();
    }
    server_.Exit.ReturnToLobby(lobby_message::RejoinFailed);
}

void Rejoining::CatchUp() {
    retries_.Stop();
    server_.Menu->HideReconnectText();
    server_.Clock->setReady(false);
    server_.Seats.CheckAllUsersStatus();
    if (server_.Context->NetWorkUserID == kNoSeat)
        return server_.Exit.LeaveRoom(lobby_message::LostWhileEntering);
    const MissedSteps missed =
        ReadMissedSteps(server_.CurrentRoom().properties, server_.ComplateStaticSenkron);
    if (missed.refusal != kNoMessage) return server_.Exit.LeaveRoom(missed.refusal);

    RestoreReadiness();
    Replay(missed.steps);
    TryReConnection = false;
    if (server_.Exit.HasLeftRoom) return;
    // A player who joined during the countdown has had no step that the queue could hand over from.
    if (server_.Clock->NowProccess == Step::Countdown)
        server_.Clock->setReady(true, server_.Statics.SenkronNumber);
    server_.Queue.StartQueue();
    ResumeWaiting();
}

// An answer that was given while the connection was failing still counts.
void Rejoining::RestoreReadiness() {
    const auto announced = server_.Match.Announced;
    if (announced && !Is(server_.Me(), *announced) && IsWaiting(StepOf(server_.CurrentRoom().properties))) {
        server_.Match.SetReadiness(*announced);
    }
}

void Rejoining::Replay(const std::vector<SenkronHistory>& missed) {
    if (missed.empty()) return;
    server_.Table->UserCantMoveList = {};
    const Properties room = server_.CurrentRoom().properties;
    const double time = ReadNumber(room, room_key::StartTime).value_or(server_.Rooms.NetworkTime());
    for (const SenkronHistory& entry : missed) {
        ReadLastSenkron = server_.ComplateStaticSenkron = entry.S;
        server_.Statics.SenkronNumber = entry.S + 1;
        server_.Clock->MyCustomChanged(RebuildChange(entry, room, time), entry.S + 1);
    }
}

// The history holds only steps. Who became ready meanwhile, and whether our own proposal of the countdown
// arrived, must be read from the room as it is now.
void Rejoining::ResumeWaiting() {
    if (!IsWaiting(server_.Clock->NowProccess) || !IsWaiting(StepOf(server_.CurrentRoom().properties)))
        return;
    if (server_.IsCustom()) server_.Match.CheckAllUsersWaitForOpenRoom();
    const auto announced = server_.Match.Announced;
    if (announced && !Is(server_.Me(), *announced)) return;  // Its echo is on the way and does the rest.

    if (!Is(server_.Me(), Readiness::Ready)) {
        if (!server_.Panels->IsReadyButtonShown()) server_.Panels->ShowMessagePanelReadyButton();
    } else if (server_.Listener->asks_before_start) {
        server_.Table->IsOnlineReady = false;
        server_.Match.ControlOnlineStartGame();
    } else {
        server_.Match.StartCountDownNewGame();
    }
}

}  // namespace koz
