#pragma once

#include <QMap>
#include <vector>

#include "engine/routine.h"
#include "platform/room_types.h"
#include "session/room_kinds.h"

namespace koz {

class MyServer;

// The ways from the lobby into a room: random matching, the custom lobbies, creating and joining by name.
class RoomMatching {
public:
    explicit RoomMatching(MyServer& server) : server_(server) {}
    void Listen();

    // A variant's button: joins its fullest waiting room, or opens one.
    void JoinMyRandomRoom(Variant variant);
    // Opens a variant's custom lobby, and then the menu's room list.
    void ListRoomButton(Variant variant) { ListRoom(RoomKind{variant, true}.Lobby()); }
    void ListRoom(const QString& lobby);
    // Copies the custom lobby's rooms to `AllRoomList`.
    void SetMyRoomList();
    // Both need `MyServer::SetListeners(true)` first.
    void CreateRoomCustom(Variant variant, const RoomRules& rules);
    void PlayJustRoom(const QString& room_name);

    // Joins the lobby of random auction rooms as soon as the connection allows.
    Routine WaitReadyAndConnectLobby();

    std::vector<RoomInfo> AllRoomList;
    bool IsUptadedRoomList = false;  // A list has arrived since the custom lobby was joined.

private:
    bool MayEnter();
    void MyJoinLoby(Variant variant);
    void MyJoinCustomLoby(const QString& lobby);
    void ResetCounters();
    QString RandomLobby() const;
    QString NewRoomName(int bound) const;
    RoomOptions OptionsFor(const RoomRules& rules) const;
    void CreateRoom();
    void JoinMaxUsersRoom(int player_count);
    void Join(const QString& room_name = {});
    Routine WaitReadyAndConnect(QString room_name);

    void OnJoinedLobby();
    void OnRoomList(const std::vector<RoomInfo>& rooms);
    void OnCreatedRoom();
    void OnEnteringRoom();
    void RefuseStaleRoom();
    void OnJoinFailed(int code);
    void OnCreateFailed();
    void GiveButtonsBack();

    MyServer& server_;
    RoomKind request_;
    RoutineHandle joining_;
    QString try_room_;
    int try_count_ = 0;
    QMap<QString, RoomInfo> custom_rooms_;
};

}  // namespace koz
