#include "session/kicks.h"

#include "session/my_server.h"
#include "table/game_context.h"
#include "table/lobby_message.h"

namespace koz {
namespace {

constexpr float kForcedInARow = 2;
constexpr float kForcedInAll = 5;
constexpr int kAcross = 2;  // The screen position of the local player's partner.

}  // namespace

void Kicks::Listen() {
    server_.Rooms.CallReceived.Listen(&server_, [this](const RemoteCall& call) {
        if (call.name == remote_call::KickIdleTwice) KickMyAss(call, lobby_message::MissedTwoTurns);
        if (call.name == remote_call::KickIdleFiveTimes) KickMyAss(call, lobby_message::MissedFivePlays);
        if (call.name == remote_call::KickByOwner) KickUser(call);
    });
}

void Kicks::UserMove(int seat) { server_.Table->UserCantMoveList.at(seat - 1).Value = 0; }

// Every client counts and sends; the first call to arrive acts.
void Kicks::UserCantMove(int seat) {
    if (IsPlayedByPartner(seat)) return;
    TotalSort& forced = server_.Table->UserCantMoveList.at(seat - 1);
    ++forced.Value;
    ++forced.Value2;
    const RoomPlayer* player = FindSeated(server_.CurrentRoom(), seat);
    if (!player) return;
    if (forced.Value == kForcedInARow) {
        server_.Rooms.CallPlayer(player->number, remote_call::KickIdleTwice, {seat});
        forced.Value = 0;
    } else if (forced.Value2 == kForcedInAll) {
        server_.Rooms.CallPlayer(player->number, remote_call::KickIdleFiveTimes, {seat});
        forced.Value2 = 0;
    }
}

// Whether the seat's hand lies open and a human bid winner plays it.
bool Kicks::IsPlayedByPartner(int seat) const {
    const Rules& rules = server_.Context->MyRules;
    const bool contract_stands = rules.GameOwner != kNoSeat && server_.Table->InitilazeStartNewGame &&
                                 server_.Table->InitilazeUserTrump;
    if (rules.GameType != Variant::Partners || !contract_stands) return false;
    const int winner = rules.RealGameOwnerOnlineId;
    return seat == GetMyPartnerId(winner) + 1 &&
           server_.Context->MyCardMemory.UserTypeListReal.at(winner) == SeatKind::Player;
}

void Kicks::KickMyAss(const RemoteCall& call, int message) {
    const GameContext& context = *server_.Context;
    const bool partner_plays = context.MyRules.GameType == Variant::Partners &&
                               context.MyRules.RealGameOwner == kAcross && !server_.Table->IsPartnerOpenCard;
    if (server_.SeatOf(call.sender) == kNoSeat || partner_plays) return;
    if (ToInt(call.arguments.at(0), 1) == context.NetWorkUserID) server_.Exit.LeaveRoom(message);
}

void Kicks::SendKickUser(const RoomPlayer& player) {
    server_.Rooms.CallPlayer(player.number, remote_call::KickByOwner, {server_.Me().user_id});
}

void Kicks::KickUser(const RemoteCall& call) {
    const Properties& room = server_.CurrentRoom().properties;
    const bool waiting = IsWaiting(StepOf(room));
    if (room.value(room_key::Owner) == call.sender.user_id && waiting && !server_.Table->IsOnlineReady) {
        server_.Exit.LeaveRoom(lobby_message::RemovedByOwner);
    }
}

}  // namespace koz
