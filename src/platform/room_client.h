#pragma once

#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/event.h"
#include "platform/room_types.h"

namespace koz {

class Network;
class RoomLink;

enum class RoomState { Disconnected, Connecting, Ready, Joining, InRoom, Leaving, Disconnecting };

// The game's side of the room service: lobbies, one room at a time, properties, remote calls, network time.
//
// Events are emitted only in `Step`, in the one order that all members of a room share, and the local copy of
// the room changes right before the event that tells of it. Handlers may call any operation. An operation
// that returns false did not fit the state and does nothing.
class RoomClient {
public:
    RoomClient(Network& network, QUrl server);
    ~RoomClient();

    void Step(double dt);

    // Connection. Each attempt ends in `Connected` or `Disconnected`, and starts only when disconnected.
    bool Connect(RoomLogin login);
    bool Reconnect();
    // Goes on to `JoinedRoom` or `JoinFailed`. Needs a room that was lost, not left.
    bool ReconnectAndRejoin();
    // A player who disconnects in a room becomes inactive there.
    void Disconnect();
    void SetDisconnectTimeout(double seconds);

    RoomState State() const { return state_; }
    bool IsConnected() const {
        return IsReady() || state_ == RoomState::Joining || state_ == RoomState::Leaving;
    }
    // Connected, and not on the way into or out of a room.
    bool IsReady() const { return state_ == RoomState::Ready || InRoom(); }
    bool InRoom() const { return state_ == RoomState::InRoom; }
    // Whether a room was lost with the connection and may be rejoined.
    bool WasInRoom() const { return !lost_room_.isEmpty(); }
    const QString& Region() const { return region_; }
    // The server's clock in seconds; it never runs backwards. 0 before the first connection.
    double NetworkTime() const;
    // Grows whenever anything is heard from the server, which is at least every two seconds.
    double LastHeardAt() const;

    // Lobbies. A failed join stays in the lobby; entering a room leaves it without `LeftLobby`.
    bool JoinLobby(const QString& name);
    bool LeaveLobby();
    bool InLobby() const { return in_lobby_; }
    // The lobby joined last, also after leaving it.
    const QString& LobbyName() const { return lobby_name_; }

    // Entering a room, from the state `Ready`.
    bool CreateRoom(const QString& name, const RoomOptions& options);
    bool JoinOrCreateRoom(const QString& name, const RoomOptions& options);
    bool JoinRoom(const QString& name);
    // The oldest open and visible room of `LobbyName` that has a place.
    bool JoinRandomRoom();
    // Gives the place up for good. Nothing more is heard from the room; `LeftRoom` follows.
    bool LeaveRoom();

    // Empty outside a room. It keeps its last state while leaving, and while a lost room may be rejoined.
    const Room& CurrentRoom() const { return room_; }
    const RoomPlayer& LocalPlayer() const { return local_; }
    // Others see the nickname that the player had on entering the room.
    void SetNickname(const QString& nickname) { local_.nickname = nickname; }

    // Applied whole, and only if every expected key holds its value; otherwise `OperationRefused` follows.
    // The writer's copy too changes only with the event, which carries every key written.
    bool SetRoomProperties(const Properties& changes, const Properties& expected = {});
    // The same for the local player. Outside a room it takes effect at once and without an event; the
    // properties go along into the next room, except that a rejoin brings back those the room kept.
    // Writes without expectations that are still on their way when the room is left or lost apply locally.
    bool SetPlayerProperties(const Properties& changes, const Properties& expected = {});

    // These three show in the writer's copy at once, and reach the others without an event.
    bool SetOpen(bool open);
    bool SetVisible(bool visible);
    bool SetEmptyRoomTtl(int milliseconds);

    // A call reaches the sender too through the server, in order with everything else.
    bool CallAll(const QString& name, const QJsonArray& arguments);
    bool CallPlayer(int number, const QString& name, const QJsonArray& arguments);

    // While held, the connection stays alive but events wait and the copy of the room stands still.
    void HoldEvents() { held_ = true; }
    void ReleaseEvents() { held_ = false; }

    Event<> Connected;
    // After `Connected`, unless a rejoin follows, and after every `LeftRoom`.
    Event<> ReadyForMatchmaking;
    Event<DisconnectCause> Disconnected;

    Event<> JoinedLobby;
    Event<> LeftLobby;
    // The whole list, then the rooms that left it; right after `JoinedLobby` and when it changes.
    // A list that arrives during a join waits until that has failed.
    Event<std::vector<RoomInfo>> RoomListUpdated;

    // Entering a room emits the next four in this order. A handler that leaves the room cancels the rest.
    Event<> CreatedRoom;   // Only for the creator.
    Event<> EnteringRoom;  // Still in the old scene.
    // The room's scene, if it has one; on a rejoin too. The name comes from another player: check it. To have
    // `JoinedRoom` and all that follows arrive in the new scene, hold events until that has started.
    Event<QString> SceneRequested;
    Event<> JoinedRoom;

    // Each with a `join_code` and a text.
    Event<int, QString> CreateFailed;
    Event<int, QString> JoinFailed;
    Event<int, QString> RandomJoinFailed;
    Event<> LeftRoom;

    // Another player came in, or came back.
    Event<RoomPlayer> PlayerEntered;
    // Another player became inactive and is still listed, or (`inactive` false) is gone for good.
    Event<RoomPlayer> PlayerLeft;
    Event<Properties> RoomPropertiesChanged;
    Event<RoomPlayer, Properties> PlayerPropertiesChanged;
    Event<RemoteCall> CallReceived;
    Event<OperationResponse> OperationRefused;

private:
    struct OwnWrite {
        Properties changes;
        bool conditional = false;
    };

    bool Dial();
    bool Enter(const char* operation, QJsonObject request, const Event<int, QString>& on_failure);
    bool SendToRoom(const char* operation, QJsonObject request);
    template <class T>
    bool ChangeSetting(const char* key, T& setting, T value);
    void ChangeLocalPlayer(const Properties& changes);
    void LoseConnection();
    void ForgetLobby();
    void StopFollowingRoom();
    void ForgetRoom();
    RoomPlayer* Member(int number);

    bool DispatchNext();
    void Dispatch(const QJsonObject& frame);
    void OnWelcome(const QJsonObject& frame);
    void OnEnded(DisconnectCause cause);
    void OnLobby(const QJsonObject& frame);
    void OnList(const QJsonObject& frame);
    void AnnounceList();
    void AnnounceReady();
    void SettleOwnWrite();
    void OnJoined(const QJsonObject& frame);
    void OnJoinFailed(const QJsonObject& frame);
    void OnLeft(const QJsonObject& frame);
    void OnPlayerEntered(const QJsonObject& frame);
    void OnPlayerLeft(const QJsonObject& frame);
    void OnRoomProperties(const QJsonObject& frame);
    void OnPlayerProperties(const QJsonObject& frame);
    void OnSettings(const QJsonObject& frame);
    void OnCall(const QJsonObject& frame);
    void OnRefused(const QJsonObject& frame);

    std::unique_ptr<RoomLink> link_;
    RoomState state_ = RoomState::Disconnected;
    std::optional<RoomLogin> login_;
    QString region_;
    bool held_ = false;

    bool in_lobby_ = false;
    QString lobby_name_;
    std::vector<RoomInfo> listed_;
    std::optional<QStringList> unannounced_gone_;  // Set while the list has news: the rooms that left it.

    Room room_;
    RoomPlayer local_;
    QString lost_room_;
    const Event<int, QString>* entry_failed_ = nullptr;
    std::deque<std::function<void()>> entry_events_;
    std::deque<OwnWrite> own_writes_;
    int own_settings_ = 0;  // Sent, and not yet echoed.
};

}  // namespace koz
