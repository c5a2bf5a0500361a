// What the listener hears of the room's players: seats, readiness, arrivals and departures.
#include "session/my_server.h"
#include "session/room_listener.h"
#include "table/game_context.h"
#include "table/lobby_message.h"

namespace koz {

bool RoomListener::IsSeated() const { return server_.Context->NetWorkUserID != kNoSeat; }

// Most changes end early here. One that gets through carries a valid seat, or a readiness that
// this kind of room asks for, and it comes from the local player or reaches a client that is
// already seated. What happens next depends on whether the room has taken its first step.
void RoomListener::OnPlayerChanged(const RoomPlayer& player, const Properties& change) {
    const ListenerKind& kind = *server_.Listener;
    const auto state = ReadinessOf(change);
    // The size test matters: a Playing mark that travels with other keys, such as a seat, is still
    // handled.
    const bool is_playing_mark = change.size() == 1 && state == Readiness::Playing;
    if (change.contains(player_key::kUserId) || (kind.ignores_playing_mark && is_playing_mark)) return;
    if (change.contains(player_key::kCoin) && IsSeated()) server_.Texts->ClearAllCoin();

    const bool own = player.user_id == server_.Me().user_id;
    // A seat outside the table reads as no seat at all. At a table of four, 5 is dropped just like
    // a missing key.
    const auto seat = ReadInt(change, player_key::kSeat, 1, server_.Kind->Seats());
    const bool matters = seat || (state && kind.asks_before_start);
    // The own change has to pass without a seat, because it is what brings the seat that is stored
    // below. Until then the others' changes are skipped.
    if (!matters || !(own || IsSeated())) return;
    if (own && seat) server_.Context->NetWorkUserID = *seat;
    if (!server_.Table->IsUserReady) server_.Table->ShowWaitingSeats();

    if (!server_.CurrentRoom().properties.contains(room_key::StepCode))
        return OnChangeBeforeFirstStep(own, state);
    if (own) {
        OnOwnChange(state);
    } else {
        OnOtherChange(state);
    }
    server_.Match.CutCountdownIfFull();
}

// Where players are not asked, the own Ready starts the countdown. Where they are asked, anybody's
// Ready may be the one that was awaited, so the start is checked each time.
void RoomListener::OnChangeBeforeFirstStep(bool own, std::optional<Readiness> state) {
    const bool ready = state == Readiness::Ready;
    if (ready && !server_.IsCustom()) server_.Panels->HideMessagePanel();
    if (!server_.Listener->asks_before_start) {
        if (ready && own) server_.Match.StartCountDownNewGame();
    } else if (ready) {
        CheckStartIfWaiting();
    } else if (own && server_.IsCustom()) {
        server_.Panels->ChatBoxButtonEnable();
        server_.Panels->ShowMessagePanelReadyButton();
    }
}

void RoomListener::OnOwnChange(std::optional<Readiness> state) {
    if (state == Readiness::Ready) return OnOwnReady();
    // An empty `state` is unequal to both values, so a change that carries a seat alone ends here,
    // as Playing does.
    if (state != Readiness::Waiting && state != Readiness::Seated) return;
    if (server_.IsCustom() && state == Readiness::Waiting) server_.Match.CheckAllUsersWaitForOpenRoom();
    // Steps may have come while the seat was being confirmed; the clock's next write follows them.
    if (state == Readiness::Seated) server_.Clock->SenkronNumber = server_.Statics.SenkronNumber;
    server_.Panels->ShowMessagePanelReadyButton();
}

// The room's step decides whether a ready player may still join: a running countdown, or the
// question after a match. At any other step, such as Bid, the player leaves the room.
void RoomListener::OnOwnReady() {
    const Step step = StepOf(server_.CurrentRoom().properties);
    const bool has_played = server_.Listener->asks_before_start && server_.Table->CustomMyGameCount > 0;
    if (step == Step::Countdown && !server_.IsCustom()) {
        server_.Match.JoinCountdown();
    } else if (step == Step::AskRematch && (server_.IsCustom() || has_played)) {
        server_.Panels->ChatBoxButtonEnable();
        // One who sat down after the match has not seen the step that set the room's time.
        server_.Clock->StartTime =
            ReadNumber(server_.CurrentRoom().properties, room_key::StartTime).value_or(0);
        server_.Panels->ShowMessagePanelReady(kWaitingForOthers);
        server_.Match.ControlOnlineStartGame();
    } else {
        server_.Exit.LeaveRoom(lobby_message::NoFreeSeat);
    }
}

void RoomListener::OnOtherChange(std::optional<Readiness> state) {
    if (state == Readiness::Ready) CheckStartIfWaiting();
    if (state == Readiness::Waiting && server_.IsCustom()) server_.Match.CheckAllUsersWaitForOpenRoom();
}

// Looks at the room's step and the local player's own readiness, not at the others'. It is called
// on each event that may complete the table: a Ready, an arrival or a departure.
void RoomListener::CheckStartIfWaiting() {
    const bool waiting = IsWaiting(StepOf(server_.CurrentRoom().properties));
    if (waiting && server_.Listener->asks_before_start && Is(server_.Me(), Readiness::Ready)) {
        server_.Match.ControlOnlineStartGame();
    }
}

void RoomListener::OnPlayerEntered(const RoomPlayer& player) {
    server_.Seats.ShowConnection(player);
    CheckStartIfWaiting();
}

void RoomListener::OnPlayerLeft(const RoomPlayer& player) {
    // An inactive player has lost the connection but keeps the seat, so its key is not cleared and
    // just the connection mark is updated.
    if (player.inactive) return OnPlayerEntered(player);
    // This comes before the seat test, so a client without a seat frees the key too. The write
    // expects the leaver's id, so a key that has changed hands stays as it is.
    server_.Seats.ClearRoomStay(player);
    if (!IsSeated()) return;
    if (server_.IsCustom()) {
        if (server_.CurrentRoom().properties.value(room_key::Owner) == player.user_id)
            IWANTOWNER(player.user_id);
        server_.Match.CheckAllUsersWaitForOpenRoom();
    }
    ShowSeatLeft(player);
    // The leaver may have been the last one who was not ready.
    CheckStartIfWaiting();
}

void RoomListener::ShowSeatLeft(const RoomPlayer& player) {
    MatchTable& table = *server_.Table;
    if (!table.IsUserReady) table.ShowWaitingSeats();
    const Room& room = server_.CurrentRoom();
    // The search falls back on the room's keys, so it also finds a player who claimed a seat and
    // left before confirming it.
    const int seat = SeatHeldBy(room, player, server_.Kind->Seats());
    // Claiming another's seat and then leaving must not hand that seat to a robot.
    if (seat == kNoSeat || HolderOf(room, seat)) return;
    if (table.IsUserReady) {
        table.ClearUserProfile(seat);
    } else {
        server_.Texts->LoadPhotoCustom(seat);
    }
    table.ClearUserActivity(seat, false);
    server_.Panels->ClearBlockUser(seat, player.user_id);
}

}  // namespace koz
