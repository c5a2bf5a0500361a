// What the listener hears of the room itself. What it hears of the players is in room_listener_players.cpp.
#include "session/room_listener.h"

#include "engine/engine.h"
#include "session/my_server.h"
#include "session/session_log.h"
#include "table/lobby_message.h"
#include "table/scene_names.h"

namespace koz {

void RoomListener::Awake() {
    RoomClient& rooms = server_.Rooms;
    if (!rooms.IsConnected()) GetEngine().LoadScene(scene::Lobby);
    rooms.JoinedRoom.Listen(this, [this] { OnJoinedRoom(); });
    rooms.RoomPropertiesChanged.Listen(this, [this](const Properties& change) { OnRoomChanged(change); });
    rooms.CallReceived.Listen(this, [this](const RemoteCall& call) { OnCall(call); });
    rooms.PlayerEntered.Listen(this, [this](const RoomPlayer& player) { OnPlayerEntered(player); });
    rooms.PlayerLeft.Listen(this, [this](const RoomPlayer& player) { OnPlayerLeft(player); });
    rooms.PlayerPropertiesChanged.Listen(this, [this](const RoomPlayer& player, const Properties& change) {
        OnPlayerChanged(player, change);
    });
}

void RoomListener::OnJoinedRoom() {
    const Room& room = server_.CurrentRoom();
    server_.CustomRoomName = room.name;
    if (server_.Rejoin.TryReConnection) return server_.Rejoin.CatchUp();
    if (room.properties.contains(room_key::StepCode) &&
        StepOf(room.properties) != server_.Listener->OpenStep()) {
        return LeaveRunningRoom();
    }
    SyncWithRoom();
    const int award = server_.Table->MaxRoomAward;
    if (server_.IsCustom() && award > 0 && server_.Statics.Coin < GetMyEntryScore(award)) {
        return server_.Exit.LeaveRoom(lobby_message::TooFewCoins);
    }
    server_.Seats.AutoSitDownSlot();
}

void RoomListener::SyncWithRoom() {
    const Properties& room = server_.CurrentRoom().properties;
    server_.ComplateStaticSenkron = ReadInt(room, room_key::Sequence, 0).value_or(kNoSequence);
    server_.Statics.SenkronNumber = server_.Clock->SenkronNumber = server_.ComplateStaticSenkron + 1;
    server_.Statics.SideUser = ReadInt(room, room_key::FirstBidder, 0, server_.Kind->Seats() - 1).value_or(0);
}

// The room should have been closed. Close it, so that nobody else walks into the match.
void RoomListener::LeaveRunningRoom() {
    if (server_.IsCustom()) server_.Report(server_.Me().nickname, "ImportantCloseRoomCustom2020");
    server_.Match.HardCloseRoom();
    server_.Rooms.CallAll(remote_call::CloseRoom, {0});
    server_.Exit.LeaveRoom(lobby_message::NoFreeSeat);
}

void RoomListener::OnRoomChanged(const Properties& change) {
    if (!CountStep(change)) return server_.Exit.LeaveRoom(lobby_message::TableBroken);
    const int seats = server_.Kind->Seats();
    if (const auto seat = ReadInt(change, room_key::MovedBy, 1, seats)) server_.Kick.UserMove(*seat);
    if (const auto seat = ReadInt(change, room_key::ForcedFor, 1, seats)) server_.Kick.UserCantMove(*seat);
    if (server_.IsCustom() && change.contains(room_key::Owner))
        CheckIamOwner(ReadText(change, room_key::Owner));
    if (IsStep(change)) {
        server_.Clock->MyCustomChanged(change, server_.Statics.SenkronNumber);
    } else {
        server_.Seats.ConfirmSeat(change);
    }
}

// False when the room's number and ours have parted: no write of ours would ever be taken again.
bool RoomListener::CountStep(const Properties& change) {
    if (IsStep(change)) server_.ComplateStaticSenkron = server_.Statics.SenkronNumber++;
    return ReadInt(server_.CurrentRoom().properties, room_key::Sequence) == server_.ComplateStaticSenkron;
}

void RoomListener::OnCall(const RemoteCall& call) {
    if (call.name == remote_call::CloseRoom) ImportantCloseRoom();
    if (call.name == remote_call::KeepRoom && call.arguments.at(0) == 1) MyChangeTTL();
}

void RoomListener::ImportantCloseRoom() {
    qCDebug(SessionLog, "Important Close Room Calisti");
    server_.Match.HardCloseRoom();
}

// A match has begun, so the room outlasts a moment in which everybody has lost the connection.
void RoomListener::MyChangeTTL() {
    if (!server_.CurrentRoom().open) server_.Rooms.SetEmptyRoomTtl(kMatchRoomTtlMs);
}

// Everyone who stays asks for it, and the first gets it.
void RoomListener::IWANTOWNER(const QString& last_owner) {
    server_.Rooms.SetRoomProperties({{room_key::Owner, server_.Me().user_id}},
                                    {{room_key::Owner, last_owner}});
}

void RoomListener::CheckIamOwner(const QString& owner) {
    if (owner == server_.Me().user_id) server_.Panels->ShowUserNotfiyPanel("Oda Sahibi Sizsiniz!");
}

}  // namespace koz
