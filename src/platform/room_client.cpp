// What the game asks of the room service. What the server tells the game is in room_client_events.cpp.
#include "platform/room_client.h"

#include "platform/room_link.h"

namespace koz {
namespace {

QJsonObject CreationRequest(const QString& name, const RoomOptions& options) {
    return {{"room", name},
            {"lobby", options.lobby},
            {"scene", options.scene},
            {"max_players", options.max_players},
            {"open", options.open},
            {"visible", options.visible},
            {"player_ttl", options.player_ttl_ms},
            {"empty_ttl", options.empty_ttl_ms},
            {"properties", options.properties},
            {"lobby_keys", QJsonArray::fromStringList(options.lobby_keys)}};
}

}  // namespace

RoomClient::RoomClient(Network& network, QUrl server)
    : link_(std::make_unique<RoomLink>(network, std::move(server))) {}

RoomClient::~RoomClient() = default;

// The link steps first, so what arrives now can be dispatched in the same step. `held_` is read
// again before each item: a handler that holds events stops the loop right after its own event.
void RoomClient::Step(double dt) {
    link_->Step(dt);
    while (!held_ && DispatchNext()) {
    }
}

void RoomClient::SetDisconnectTimeout(double seconds) { link_->SetTimeout(seconds); }

double RoomClient::NetworkTime() const { return link_->NetworkTime(); }

double RoomClient::LastHeardAt() const { return link_->LastHeardAt(); }

// The state is checked before the login is stored, so a refused call leaves the login of the
// running connection alone.
bool RoomClient::Connect(RoomLogin login) {
    if (state_ != RoomState::Disconnected) return false;
    local_.user_id = login.user_id;
    login_ = std::move(login);
    return Reconnect();
}

// Forgetting the room clears `lost_room_`, without which `OnWelcome` does not rejoin. It happens
// only once dialling has begun, so a refused call leaves the lost room open to a rejoin.
bool RoomClient::Reconnect() {
    if (!Dial()) return false;
    ForgetRoom();
    return true;
}

bool RoomClient::ReconnectAndRejoin() { return WasInRoom() && Dial(); }

bool RoomClient::Dial() {
    if (state_ != RoomState::Disconnected || !login_) return false;
    state_ = RoomState::Connecting;
    link_->Open(*login_);
    return true;
}

void RoomClient::Disconnect() {
    if (state_ == RoomState::Disconnected || state_ == RoomState::Disconnecting) return;
    // Must come before the state changes, because it asks `InRoom` whether there is a room to
    // remember. `Disconnected` follows from the cause that the link queues on closing.
    LoseConnection();
    state_ = RoomState::Disconnecting;
    link_->Close();
}

// Runs twice when the player disconnects: here and again in `OnEnded`. The second time `InRoom` is
// false and the remembered name stays. A connection lost during a rejoin keeps the name too, so
// the rejoin can be tried again.
void RoomClient::LoseConnection() {
    if (InRoom()) lost_room_ = room_.name;
    StopFollowingRoom();
    if (!WasInRoom()) ForgetRoom();
    ForgetLobby();
}

bool RoomClient::JoinLobby(const QString& name) {
    if (state_ != RoomState::Ready) return false;
    lobby_name_ = name;
    link_->Send("join_lobby", {{"lobby", name}});
    return true;
}

bool RoomClient::LeaveLobby() {
    if (state_ != RoomState::Ready) return false;
    link_->Send("leave_lobby");
    return true;
}

void RoomClient::ForgetLobby() {
    in_lobby_ = false;
    listed_.clear();
    unannounced_gone_.reset();
}

bool RoomClient::CreateRoom(const QString& name, const RoomOptions& options) {
    return Enter("create", CreationRequest(name, options), CreateFailed);
}

bool RoomClient::JoinOrCreateRoom(const QString& name, const RoomOptions& options) {
    return Enter("join_or_create", CreationRequest(name, options), CreateFailed);
}

bool RoomClient::JoinRoom(const QString& name) { return Enter("join", {{"room", name}}, JoinFailed); }

bool RoomClient::JoinRandomRoom() { return Enter("join_random", {{"lobby", lobby_name_}}, RandomJoinFailed); }

// `on_failure` is kept by address until the answer comes, so it must be one of this object's own
// events. `OnJoinFailed` emits it.
bool RoomClient::Enter(const char* operation, QJsonObject request, const Event<int, QString>& on_failure) {
    if (state_ != RoomState::Ready) return false;
    state_ = RoomState::Joining;
    entry_failed_ = &on_failure;
    request["nickname"] = local_.nickname;
    request["player"] = local_.properties;
    link_->Send(operation, std::move(request));
    return true;
}

// Also works while a join is under way: in the state `Leaving`, `Dispatch` drops a late `joined`
// and waits for `left`. Outside a room it drops a lost room, which then cannot be rejoined.
bool RoomClient::LeaveRoom() {
    if (state_ == RoomState::Leaving) return false;
    if (!InRoom() && state_ != RoomState::Joining) {
        ForgetRoom();
        return false;
    }
    StopFollowingRoom();
    // Should the connection break before the answer, `LoseConnection` then finds no room to
    // rejoin.
    lost_room_.clear();
    state_ = RoomState::Leaving;
    link_->Send("leave");
    return true;
}

// The echoes of writes still under way will not be followed any more, so plain ones are applied
// here. Conditional ones are dropped, as their outcome is unknown: after {a: 1} without and {a: 2}
// with an expectation, a is 1.
void RoomClient::StopFollowingRoom() {
    entry_events_.clear();
    own_settings_ = 0;
    for (const OwnWrite& write : std::exchange(own_writes_, {})) {
        if (!write.conditional) ChangeLocalPlayer(write.changes);
    }
}

void RoomClient::ForgetRoom() {
    room_ = {};
    local_.number = 0;
    lost_room_.clear();
}

bool RoomClient::SendToRoom(const char* operation, QJsonObject request) {
    if (InRoom()) link_->Send(operation, std::move(request));
    return InRoom();
}

bool RoomClient::SetRoomProperties(const Properties& changes, const Properties& expected) {
    return SendToRoom("room_set", {{"set", changes}, {"expect", expected}});
}

// In a room this only sends, and the copy changes with the echo; true then means sent, not
// accepted. During a join it does both: the local copy changes for the case that the join fails,
// and the write is sent for the case that it succeeds.
bool RoomClient::SetPlayerProperties(const Properties& changes, const Properties& expected) {
    if (!InRoom()) {
        if (!Holds(local_.properties, expected)) return false;
        ChangeLocalPlayer(changes);
    }
    // A join that is under way took the older values along.
    if (InRoom() || state_ == RoomState::Joining) {
        own_writes_.push_back({changes, !expected.isEmpty()});
        link_->Send("player_set", {{"set", changes}, {"expect", expected}});
    }
    return true;
}

void RoomClient::ChangeLocalPlayer(const Properties& changes) {
    Apply(local_.properties, changes);
    if (RoomPlayer* member = Member(local_.number)) member->properties = local_.properties;
}

// Points into the player list, so the result holds only until a player is added or removed.
RoomPlayer* RoomClient::Member(int number) {
    const auto member = std::ranges::find(room_.players, number, &RoomPlayer::number);
    return member == room_.players.end() ? nullptr : &*member;
}

bool RoomClient::SetOpen(bool open) { return ChangeSetting("open", room_.open, open); }

bool RoomClient::SetVisible(bool visible) { return ChangeSetting("visible", room_.visible, visible); }

bool RoomClient::SetEmptyRoomTtl(int milliseconds) {
    return ChangeSetting("empty_ttl", room_.empty_ttl_ms, milliseconds);
}

// `setting` is a field of `room_`, changed without waiting for the server. The count tells
// `OnSettings` how many echoes are still to come.
template <class T>
bool RoomClient::ChangeSetting(const char* key, T& setting, T value) {
    if (!SendToRoom("settings", {{key, value}})) return false;
    setting = value;
    ++own_settings_;
    return true;
}

bool RoomClient::CallAll(const QString& name, const QJsonArray& arguments) {
    return SendToRoom("call", {{"name", name}, {"arguments", arguments}});
}

bool RoomClient::CallPlayer(int number, const QString& name, const QJsonArray& arguments) {
    return SendToRoom("call", {{"name", name}, {"arguments", arguments}, {"to", number}});
}

}  // namespace koz
