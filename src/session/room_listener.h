#pragma once

#include "engine/component.h"
#include "session/room_schema.h"

namespace koz {

class MyServer;

// Hears everything that happens in a table's room and hands it to the session's duties and to the table.
// `MyServer::Listener` says how this kind of room differs from the others.
class RoomListener : public Component {
public:
    RoomListener(Object& object, MyServer& server) : Component(object), server_(server) {}

protected:
    void Awake() override;

private:
    // The room.
    void OnJoinedRoom();
    void SyncWithRoom();
    void LeaveRunningRoom();
    void OnRoomChanged(const Properties& change);
    bool CountStep(const Properties& change);
    void OnCall(const RemoteCall& call);
    void ImportantCloseRoom();
    void MyChangeTTL();

    // Its players.
    void OnPlayerChanged(const RoomPlayer& player, const Properties& change);
    void OnChangeBeforeFirstStep(bool own, std::optional<Readiness> state);
    void OnOwnChange(std::optional<Readiness> state);
    void OnOwnReady();
    void OnOtherChange(std::optional<Readiness> state);
    void OnPlayerEntered(const RoomPlayer& player);
    void OnPlayerLeft(const RoomPlayer& player);
    void ShowSeatLeft(const RoomPlayer& player);
    void CheckStartIfWaiting();

    // The owner of a custom room.
    void IWANTOWNER(const QString& last_owner);
    void CheckIamOwner(const QString& owner);

    bool IsSeated() const;

    MyServer& server_;
};

}  // namespace koz
