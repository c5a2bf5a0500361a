// The turn clock's other half: steps on their way to the room and back.
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "session/my_server.h"

namespace koz {
namespace {

// How far another client's idea of the network time may run ahead.
constexpr double kClockTolerance = 5;

// Numbers become text and text passes through, so a bid of 7 is kept as "7" and a card as its
// name. A value that is neither, such as null, becomes an empty string.
QString HistoryValue(const QJsonValue& move) {
    return move.isDouble() ? QString::number(move.toInt()) : move.toString();
}

}  // namespace

void InRoomRoundTimer::SelectCardUser(const MyCard& card) { PublishCard(card, false); }

// The slot's key is built from `RpcQueue` at the moment of the call, so the queue must not have
// moved on before its card is published.
void InRoomRoundTimer::PublishCard(const MyCard& card, bool forced) {
    const QString slot = room_key::Card(server_->Statics.RpcQueue);
    StartRoundNow({Step::Card, card.UserId, slot, CardObjectName(card), forced});
}

// Seats count from 0 here and from 1 in the room: seat 2 bidding 8 is published as player 3 with
// `Bid(3)` as the key.
void InRoomRoundTimer::ForceHandCount(int seat, int bid, bool forced) {
    StartRoundNow({Step::Bid, seat + 1, room_key::Bid(seat + 1), bid, forced});
}

void InRoomRoundTimer::ForceTrumpType(int seat, int trump, bool forced) {
    StartRoundNow({Step::Trump, seat + 1, room_key::Trump, trump, forced});
}

// The names of the buried cards go into one JSON value, so the whole exchange is a single move.
void InRoomRoundTimer::ChangeCardUser(const Cards& buried, int seat) {
    MyStringSerialize exchange;
    for (const MyCard& card : buried) exchange.Values << CardObjectName(card);
    StartRoundNow({Step::Exchange, seat + 1, room_key::Exchange, exchange.ToJson(), false});
}

// Without a key the request counts as a phase change, not a move: running routines go on and no
// mover is marked.
void InRoomRoundTimer::StartRoundProccess(Step phase) { StartRoundNow({phase}); }

bool InRoomRoundTimer::AsksForRematch() const { return server_->Kind->custom || new_random_mode_; }

// Gathers the step, its start time and, for a move, the move and its mover into one `RoomWrite`,
// sent by a single call at the end. Nothing is written outside a room or before the room has its
// history slot, though a move has stopped the routines by then.
void InRoomRoundTimer::StartRoundNow(const MyStartRounder& request) {
    const bool is_move = !request.Key.isEmpty();
    if (is_move) StopAllRoutines();
    RoomClient& rooms = server_->Rooms;
    const Properties& room = rooms.CurrentRoom().properties;
    if (!rooms.InRoom() || !room.contains(room_key::HistorySlot)) return;
    rooms.CallAll(remote_call::IamHere, {1});
    if (is_move && request.IsRobot) ForcedMove.Emit(request);

    RoomWrite write;
    write.SetStep(room, {SenkronNumber, request.Proccess, HistoryValue(request.Move), request.Player});
    write.changes[room_key::StartTime] = rooms.NetworkTime();
    if (is_move) {
        write.SetMove(room, request.Key, request.Move);
        MarkMover(request, write);
    } else if (request.Proccess == Step::CountdownOver) {
        // Replaces the network time set above, so this step carries no start.
        write.changes[room_key::StartTime] = QJsonValue::Null;
    } else if (request.Proccess == Step::BiddingBegins) {
        write.SetMove(room, room_key::StartTime, rooms.NetworkTime());
    } else if (request.Proccess == Step::Countdown && AsksForRematch()) {
        // The write names the step code it expects to find: a game count of 2 expects
        // `AskRematch`, a count of 0 expects null.
        const bool rematch = table_->CustomMyGameCount > 0;
        write.expected[room_key::StepCode] =
            rematch ? QJsonValue(static_cast<int>(Step::AskRematch)) : QJsonValue();
    }
    rooms.SetRoomProperties(write.changes, write.expected);
}

// The marks by which idle players are counted.
void InRoomRoundTimer::MarkMover(const MyStartRounder& request, RoomWrite& write) const {
    // A move made for somebody marks the seat only if a person holds it: player 3 is looked up at
    // index 2, and a robot there leaves no mark. Players count from 1, so 0 would read before the
    // list.
    if (!request.IsRobot) {
        write.changes[room_key::MovedBy] = table_->NetWorkUserID;
    } else if (table_->MyCardMemory.UserTypeList[request.Player - 1] != SeatKind::Robot) {
        write.changes[room_key::ForcedFor] = request.Player;
    }
}

// The start time is taken over before the steps run, so that they find the new clock. A change
// without one leaves the old time standing.
void InRoomRoundTimer::MyCustomChanged(const Properties& change, int sequence) {
    if (const auto start = ReadNumber(change, room_key::StartTime)) {
        // A turn that starts never, or far ahead, would stop the table for good.
        const double now = server_->Rooms.NetworkTime();
        // With the network time at 100, a start of 104 is kept, while 105 or 0 becomes 100.
        StartTime = *start > 0 && *start < now + kClockTolerance ? *start : now;
    }
    for (const XRpcProc& step : ReadSteps(change, sequence)) server_->Queue.RunProccess(step);
}

void InRoomRoundTimer::StartProccess(int sequence, Step phase) {
    // Must come before any publishing below, because `StartRoundNow` puts this number into the
    // step it writes.
    SenkronNumber = sequence;
    if (!server_->Rooms.InRoom()) return;
    switch (phase) {
        case Step::CountdownOver:
            if (server_->CurrentRoom().open) server_->Match.HardCloseRoom();
            return table_->Deal.StartNewGameOnline(sequence);
        case Step::NextHand: return table_->Deal.StartNewGameOnline(sequence);
        case Step::Deal: return StartRoundProccess(Step::BiddingBegins);
        case Step::MatchOver:
            if (AsksForRematch()) return StartRoundProccess(Step::AskRematch);
            server_->Match.HardOpenRoom();
            return StartRoundProccess(Step::Countdown);
        default: return;
    }
}

}  // namespace koz
