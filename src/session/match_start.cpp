#include "session/match_start.h"

#include <algorithm>
#include <cmath>

#include "session/my_server.h"
#include "session/session_log.h"
#include "table/game_context.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

// The countdown, in seconds.
constexpr float kWithFreeSeats = 30;
constexpr float kWhenFull = 15;
constexpr float kOnceFilled = 5;
constexpr float kInCustomRoom = 3;

double StartTimeOf(const Room& room) { return ReadNumber(room.properties, room_key::StartTime).value_or(0); }

}  // namespace

void MatchStart::ImReady() {
    server_.Panels->ShowMessagePanelReady(kWaitingForOthers);
    SetReadiness(Readiness::Ready);
}

void MatchStart::SetReadiness(Readiness state) {
    Announced = state;
    server_.Rooms.SetPlayerProperties({{player_key::kReady, static_cast<int>(state)}});
}

void MatchStart::ControlOnlineStartGame() {
    const Room& room = server_.CurrentRoom();
    const auto ready = std::ranges::count_if(
        room.players, [](const RoomPlayer& player) { return Is(player, Readiness::Ready); });
    const int needed = server_.IsCustom() ? server_.Kind->Seats() : room.PlayerCount();
    if (server_.Table->IsOnlineReady || ready != needed) return;

    server_.Table->IsOnlineReady = true;
    server_.Context->MyUIManager->HideThinkButton();
    server_.Context->MyUIManager->HideTrumpButtonPanel();
    server_.Panels->HideMessagePanel();
    if (server_.IsCustom()) HideInvitations();
    StartCountDownNewGame();
}

void MatchStart::HideInvitations() {
    server_.Menu->HideFriendList();
    server_.Panels->HideInviteFriendButton();
}

void MatchStart::StartCountDownNewGame() { server_.Clock->StartRoundProccess(Step::Countdown); }

void MatchStart::StartGameInit() {
    TurnClock& clock = *server_.Clock;
    clock.SecondsPerTurn = IsFull(server_.CurrentRoom()) ? kWhenFull : kWithFreeSeats;
    clock.NowProccess = Step::Countdown;
    server_.Table->IsOnlineReady = true;
    server_.Panels->HideMessagePanel();
    server_.Panels->ShowCountDownPanel();
    if (!server_.IsCustom()) return;

    server_.Coins.ChargeCustomEntry();
    SetIamInGame();
    clock.SecondsPerTurn = kInCustomRoom;
    HardCloseRoom();
    server_.Rooms.CallPlayer(server_.Me().number, remote_call::KeepRoom, {1});
}

void MatchStart::JoinCountdown() {
    server_.Panels->ChatBoxButtonEnable();
    server_.Clock->StartTime = StartTimeOf(server_.CurrentRoom());
    StartGameInit();
    server_.Clock->setReady(true, server_.Statics.SenkronNumber);
}

void MatchStart::CutCountdownIfFull() {
    const Room& room = server_.CurrentRoom();
    if (StepOf(room.properties) != Step::Countdown || !IsFull(room)) return;
    const double now = server_.Rooms.NetworkTime();
    if (kWithFreeSeats - std::fmod(now - StartTimeOf(room), kWithFreeSeats) <= kOnceFilled) return;
    server_.Clock->StartTime = now;
    server_.Clock->SecondsPerTurn = kOnceFilled;
}

void MatchStart::ClearRoomStartPropertiesWithStartNewGame(const QString& deal, int deal_count, int sequence) {
    RoomWrite write;
    for (int slot = 0; slot <= kLastCardSlot; ++slot) write.changes[room_key::Card(slot)] = QJsonValue::Null;
    for (int seat = 1; seat <= kMaxSeats; ++seat) write.changes[room_key::Bid(seat)] = QJsonValue::Null;
    for (const QString& key : {room_key::Trump, room_key::Exchange, room_key::StartTime, room_key::MovedBy,
                               room_key::ForcedFor, room_key::Fresh}) {
        write.changes[key] = QJsonValue::Null;
    }
    const int first_bidder = server_.Statics.SideUser;
    write.changes[room_key::Deck] = deal;
    write.changes[room_key::FirstBidder] = first_bidder;
    write.changes[room_key::DealCount] = deal_count;
    write.expected[room_key::DealCount] = deal_count - 1;
    write.SetStep(server_.CurrentRoom().properties,
                  {sequence, Step::Deal, QString::number(first_bidder), first_bidder});
    server_.Rooms.SetRoomProperties(write.changes, write.expected);
}

void MatchStart::CheckAllUsersWaitForOpenRoom() {
    const Room& room = server_.CurrentRoom();
    const auto is_playing = [](const RoomPlayer& player) { return Is(player, Readiness::Playing); };
    if (room.open || StepOf(room.properties) != Step::AskRematch ||
        std::ranges::any_of(room.players, is_playing)) {
        return;
    }
    qCDebug(SessionLog, "Oda Açıldı");
    server_.Rooms.SetEmptyRoomTtl(0);
    HardOpenRoom();
}

void MatchStart::MyCloseRoom() { server_.Rooms.SetOpen(false); }

void MatchStart::HardCloseRoom() {
    server_.Rooms.SetVisible(false);
    MyCloseRoom();
}

void MatchStart::HardOpenRoom() {
    server_.Rooms.SetVisible(true);
    server_.Rooms.SetOpen(true);
}

}  // namespace koz
