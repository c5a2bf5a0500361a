/*
 * Drives the countdown on the ready button and the seconds on the score board. They share
 * ReStartButtonTime on the round timer: the button writes its remaining seconds there, and the
 * board reads them when the round clock does not apply. A countdown ends with a press, which
 * reports the player ready, or at zero, which takes them out of the room.
 */
#include "online_table/countdowns.h"

#include "engine/engine.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/online_menu.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"
#include "table/lobby_message.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr double kReadySeconds = 15;
constexpr int kUrgentSeconds = 3;

// From 15 to 11 the label is white, from 10 to 4 black, and from 3 down red.
constexpr const char* ColorFor(int seconds) {
    return seconds <= kUrgentSeconds ? "red" : seconds > 10 ? "white" : "black";
}

}  // namespace

CountdownTimerButton::CountdownTimerButton(Object& button, GameControllerOnline& table)
    : Component(button), table_(table) {
    button.OnClick(this, [this] {
        // Stopped before the player is reported ready, or Update would go on and remove them at
        // zero.
        is_counting_ = false;
        table_.IsReady();
    });
}

void CountdownTimerButton::ReadyCountDown() {
    if (table_.CMyServer->Exit.HasLeftRoom) return;
    table_.MyRoundTimer->ReStartButtonTime = 0;
    GetObject().SetInteractable(true);
    timer_ = kReadySeconds;
    is_counting_ = true;
}

int CountdownTimerButton::GetLeftSeconds() const { return table_.MyRoundTimer->ReStartButtonTime; }

void CountdownTimerButton::Update() {
    if (!is_counting_) return;
    timer_ -= GetEngine().DeltaTime();
    if (timer_ <= 0) return RemovePlayer();
    // Rounded up, so 0.2 seconds still reads 1 and the label never shows 0.
    const int seconds = table_.MyRoundTimer->ReStartButtonTime = static_cast<int>(std::ceil(timer_));
    GetObject().SetText(QString("Başla (<color=%1>%2</color>)").arg(ColorFor(seconds)).arg(seconds));
    GetObject().Set("urgent", seconds <= kUrgentSeconds);
}

void CountdownTimerButton::RemovePlayer() {
    is_counting_ = false;
    table_.GetComponent<OnlineTableMenu>()->HardAutoLeaveRoom();
    // Zero makes the score board fall back to "--".
    table_.MyRoundTimer->ReStartButtonTime = 0;
    GetObject().SetInteractable(false);
    GetObject().SetText("Çıkış Yap");
    ShowErrorMessage();
    // The lobby follows within a moment and takes this scene's modal away, so it repeats the reason.
    table_.Statics.ImportantMessage = lobby_message::RemovedByOwner;
}

void CountdownTimerButton::ShowErrorMessage() {
    table_.CMyServer->Modal->ErrorMessage("Odadan Çıkarıldınız");
}

void MyBoardTimer::Update() { table_.MyUIManagerOnline->SetBoardTimerText(SecondsLeft()); }

QString MyBoardTimer::SecondsLeft() const {
    const InRoomRoundTimer& clock = *table_.MyRoundTimer;
    // Everyone is ready but the cards are not dealt: the round clock is shown then, as on the
    // player's own turn.
    const bool starting = table_.IsOnlineReady && !table_.InitilazeStartNewGame;
    if (starting || clock.RunsFor(table_.MySeat()))
        return QString::number(qRound(std::max(0.0, clock.remainingTime)));
    return clock.ReStartButtonTime < 1 ? "--" : QString::number(clock.ReStartButtonTime);
}

}  // namespace koz
