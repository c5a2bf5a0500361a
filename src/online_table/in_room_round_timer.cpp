// The turn clock.
#include "online_table/in_room_round_timer.h"

#include <cmath>

#include "engine/engine.h"
#include "online_table/game_controller_online.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr float kRobotTurn = 0.6F;
constexpr float kLeaverTurn = 3;
constexpr float kDisconnectedTurn = 7;
constexpr float kPlayerTurn = 18;
constexpr double kRoomClosesAt = 3;  // Seconds left of the countdown.

bool IsTurn(Step phase) {
    return phase == Step::BiddingBegins || phase == Step::Bid || phase == Step::Trump ||
           phase == Step::Exchange || phase == Step::Card;
}

}  // namespace

void InRoomRoundTimer::Awake() {
    table_ = GetComponent<GameControllerOnline>();
    server_ = GetEngine().FindComponent<MyServer>();
    new_random_mode_ = server_->Statics.IsNewRandomListener;
}

void InRoomRoundTimer::StopClock() {
    setReady(false);
    StopAllRoutines();
}

// The score board opens by itself after each hand, and the advert after a match may still be open when the
// next one begins; either would hide the controls while the clock runs. Both close once for each move of the
// local player; opened again during the move, the board shows the seconds left.
void InRoomRoundTimer::ClearWayForMove() {
    if (StartTime == 0 || !IsTurn(NowProccess) || UserRealQueue < 0 || cleared_for_ == SenkronNumber) return;
    if (UserRealQueue != table_->MySeat() && !table_->Play.PlaysSeat(UserRealQueue)) return;
    cleared_for_ = SenkronNumber;
    table_->ClearCovers();
}

void InRoomRoundTimer::SetUserQueue(int seat) {
    StopClock();
    UserRealQueue = seat;
    UserQueue = table_->Seats.PositionOf(seat);
    SecondsPerTurn = TurnLength(seat);
}

float InRoomRoundTimer::TurnLength(int seat) const {
    const CardMemory& memory = table_->MyCardMemory;
    if (memory.UserTypeList[seat] == SeatKind::Robot) return kRobotTurn;
    if (table_->Robots.IsAway(seat)) return kDisconnectedTurn;

    // The others timed this turn while the local player was away, unless the bid winner plays it.
    const bool just_back = server_->Rejoin.ReadLastSenkron == server_->Statics.SenkronNumber - 1;
    const bool open_hand =
        table_->Is(Variant::Partners) && table_->MyRules.RealGameOwnerOnlineId == GetMyPartnerId(seat);
    return just_back && seat == table_->MySeat() && !open_hand ? kDisconnectedTurn : kPlayerTurn;
}

void InRoomRoundTimer::ShortenTurn(int seat) {
    const Properties& room = server_->CurrentRoom().properties;
    const bool up_to_date = server_->Rooms.InRoom() && ReadInt(room, room_key::Sequence) == SenkronNumber - 1;
    if (!up_to_date || seat != UserRealQueue || !IsTurn(NowProccess)) return;
    if (StartTime + SecondsPerTurn - server_->Rooms.NetworkTime() > kLeaverTurn) SecondsPerTurn = kLeaverTurn;
}

void InRoomRoundTimer::Update() {
    if (!Ready || !server_->Rooms.InRoom()) return;
    ClearWayForMove();
    const double elapsed = server_->Rooms.NetworkTime() - StartTime;
    remainingTime = SecondsPerTurn - std::fmod(elapsed, SecondsPerTurn);
    if (StartTime != 0 && elapsed >= SecondsPerTurn) {
        Expire();
    } else if (NowProccess == Step::Countdown) {
        TickCountdown();
    } else if (StartTime != 0 && IsTurn(NowProccess)) {
        table_->MyUIManagerOnline->SetPlayerTime(UserQueue, remainingTime / SecondsPerTurn);
    }
}

void InRoomRoundTimer::TickCountdown() {
    table_->MyUIManagerOnline->SetCountDownText(QString::number(qRound(remainingTime)));
    RoomClient& rooms = server_->Rooms;
    const Room& room = rooms.CurrentRoom();
    if (remainingTime < kRoomClosesAt) {
        if (!room.open) return;
        server_->Match.HardCloseRoom();
        if (AsksForRematch() && room.empty_ttl_ms == 0) rooms.SetEmptyRoomTtl(kMatchRoomTtlMs);
    } else if (new_random_mode_ && !server_->Kind->custom && !room.open) {
        if (room.empty_ttl_ms > 0) rooms.SetEmptyRoomTtl(0);
        server_->Match.HardOpenRoom();
    }
}

void InRoomRoundTimer::Expire() {
    Ready = false;
    remainingTime = 0;
    if (NowProccess == Step::Countdown) return StartRoundProccess(Step::CountdownOver);
    if (!IsTurn(NowProccess)) return;
    if (NowProccess == Step::Card) table_->Play.DisableAllCard(UserRealQueue);
    table_->MyUIManager->HideThinkButton();
    table_->MyUIManager->HideTrumpButtonPanel();
    StartRoutine(ForceMove(NowProccess, SenkronNumber));
}

Routine InRoomRoundTimer::ForceMove(Step phase, int sequence) {
    co_await NextFrame();
    // A step may have arrived in this frame and given the same seat a fresh turn.
    if (phase != NowProccess || sequence != SenkronNumber) co_return;
    const int seat = UserRealQueue;
    const ForcedMoves& forced = table_->Forced;
    if (phase == Step::Card) {
        if (const auto card = forced.Card(seat)) PublishCard(*card, true);
    } else if (phase == Step::Trump) {
        ForceTrumpType(seat, forced.Trump(seat), true);
    } else if (phase == Step::Exchange) {
        table_->Exchange.SetChangeCardSendRobot();
    } else {
        ForceHandCount(seat, forced.Bid(seat), true);
    }
}

}  // namespace koz
