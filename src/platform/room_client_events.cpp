// What the room service tells the game: each frame changes the local copy, then emits its event.
#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/room_client.h"
#include "platform/room_link.h"

namespace koz {
namespace {

// A key that is missing or of another type reads as 0, false or empty; nothing fails here.
RoomPlayer ReadPlayer(const QJsonObject& player) {
    return {player["number"].toInt(), player["user"].toString(), player["nickname"].toString(),
            player["inactive"].toBool(), player["properties"].toObject()};
}

RoomInfo ReadListing(const QJsonObject& listing) {
    return {.name = listing["room"].toString(),
            .player_count = listing["players"].toInt(),
            .max_players = listing["max_players"].toInt(),
            .open = listing["open"].toBool(),
            .visible = true,
            .properties = listing["properties"].toObject()};
}

void ReadSettings(const QJsonObject& frame, Room& room) {
    room.open = frame["open"].toBool();
    room.visible = frame["visible"].toBool();
    room.empty_ttl_ms = frame["empty_ttl"].toInt();
}

}  // namespace

// Handles one item and returns whether there was one. Events of entering a room come before
// further frames, so the room's later news cannot overtake `JoinedRoom`. List news waits for the
// state `Ready`; if a join succeeds instead, `ForgetLobby` discards it.
bool RoomClient::DispatchNext() {
    if (!entry_events_.empty()) {
        // Taken out of the queue before it runs, since its handler may leave the room, which
        // clears the queue.
        const auto emit_event = std::move(entry_events_.front());
        entry_events_.pop_front();
        emit_event();
    } else if (unannounced_gone_ && state_ == RoomState::Ready) {
        AnnounceList();
    } else if (const auto arrival = link_->Take()) {
        const auto* frame = std::get_if<QJsonObject>(&*arrival);
        frame ? Dispatch(*frame) : OnEnded(std::get<DisconnectCause>(*arrival));
    } else {
        return false;
    }
    return true;
}

void RoomClient::Dispatch(const QJsonObject& frame) {
    struct Route {
        const char* operation;
        std::optional<RoomState> state;  // In any other the frame is stale: it is for a room being left.
        void (RoomClient::*handler)(const QJsonObject&);
    };
    static constexpr Route kRoutes[] = {
        {"room_set", RoomState::InRoom, &RoomClient::OnRoomProperties},
        {"call", RoomState::InRoom, &RoomClient::OnCall},
        {"player_set", RoomState::InRoom, &RoomClient::OnPlayerProperties},
        {"refused", RoomState::InRoom, &RoomClient::OnRefused},
        {"settings", RoomState::InRoom, &RoomClient::OnSettings},
        {"entered", RoomState::InRoom, &RoomClient::OnPlayerEntered},
        {"departed", RoomState::InRoom, &RoomClient::OnPlayerLeft},
        {"welcome", RoomState::Connecting, &RoomClient::OnWelcome},
        {"lobby", std::nullopt, &RoomClient::OnLobby},
        {"list", std::nullopt, &RoomClient::OnList},
        {"joined", RoomState::Joining, &RoomClient::OnJoined},
        {"join_failed", RoomState::Joining, &RoomClient::OnJoinFailed},
        {"left", RoomState::Leaving, &RoomClient::OnLeft},
    };
    const QString operation = frame["op"].toString();
    for (const Route& route : kRoutes) {
        // A route without a state matches in any state. A frame that matches no route is dropped
        // silently, such as `joined` after the player has chosen to leave.
        if (operation == QLatin1String(route.operation) && route.state.value_or(state_) == state_) {
            return (this->*route.handler)(frame);
        }
    }
}

void RoomClient::OnWelcome(const QJsonObject& frame) {
    region_ = frame["region"].toString();
    state_ = RoomState::Ready;
    // Needs the state `Ready` set above and moves it on to `Joining`. This comes before
    // `Connected`, so its handlers cannot start another join first, and `AnnounceReady` stays
    // silent.
    if (WasInRoom()) Enter("rejoin", {{"room", lost_room_}}, JoinFailed);
    Connected.Emit();
    AnnounceReady();
}

// The state is checked again because a handler of the event before may have entered a room or
// disconnected.
void RoomClient::AnnounceReady() {
    if (state_ == RoomState::Ready) ReadyForMatchmaking.Emit();
}

// `LoseConnection` has to see the old state to remember the room. The new state is set before the
// event, so that a handler can reconnect at once.
void RoomClient::OnEnded(DisconnectCause cause) {
    LoseConnection();
    state_ = RoomState::Disconnected;
    Disconnected.Emit(cause);
}

void RoomClient::OnLobby(const QJsonObject& frame) {
    // Clears the list on joining as well as on leaving, so rooms of one lobby do not show up in
    // the next.
    ForgetLobby();
    in_lobby_ = frame["joined"].toBool();
    (in_lobby_ ? JoinedLobby : LeftLobby).Emit();
}

// The frame holds only what has changed.
void RoomClient::OnList(const QJsonObject& frame) {
    if (!in_lobby_) return;
    const QStringList gone = frame["gone"].toVariant().toStringList();
    const QSet<QString> leaving(gone.begin(), gone.end());
    std::erase_if(listed_, [&leaving](const RoomInfo& room) { return leaving.contains(room.name); });
    // Adds to names not announced yet: if a join holds back one list without A and then one
    // without B, a single event reports both. An empty `gone` still sets the value, which marks
    // the list as changed.
    unannounced_gone_ = unannounced_gone_.value_or(QStringList()) + gone;

    // Built after the removals, which shift positions. With three rooms listed, an unknown name
    // gets place 3 and is appended, while a known one is overwritten where it stands.
    QHash<QString, size_t> place_of;
    for (size_t place = 0; place < listed_.size(); ++place) place_of[listed_[place].name] = place;
    for (const QJsonValue& listing : frame["rooms"].toArray()) {
        RoomInfo room = ReadListing(listing.toObject());
        const size_t place = place_of.value(room.name, listed_.size());
        if (place == listed_.size()) listed_.emplace_back();
        listed_[place] = std::move(room);
    }
}

// The removed come first, since one of them may be back already.
void RoomClient::AnnounceList() {
    // Cleared before the event, or `DispatchNext` would announce the same list again.
    const QStringList gone = *std::exchange(unannounced_gone_, std::nullopt);
    std::vector<RoomInfo> rooms;
    for (const QString& name : gone) rooms.push_back({.name = name, .removed = true});
    rooms.insert(rooms.end(), listed_.begin(), listed_.end());
    RoomListUpdated.Emit(rooms);
}

void RoomClient::OnJoined(const QJsonObject& frame) {
    ForgetLobby();
    // Also clears the lost room's name, so a completed rejoin is not repeated on a later
    // connection.
    ForgetRoom();
    state_ = RoomState::InRoom;
    room_.name = frame["room"].toString();
    room_.scene = frame["scene"].toString();
    room_.max_players = frame["max_players"].toInt();
    room_.properties = frame["properties"].toObject();
    ReadSettings(frame, room_);
    for (const QJsonValue& player : frame["players"].toArray()) {
        room_.players.push_back(ReadPlayer(player.toObject()));
    }
    // Takes over the number and properties that the server holds for this player, in place of the
    // local ones.
    if (const RoomPlayer* own = room_.FindPlayer(frame["you"].toInt())) local_ = *own;

    // Queued rather than emitted here, so that `Step` checks between any two of them whether
    // events are held, and leaving the room can cancel those that remain.
    if (frame["created"].toBool()) entry_events_.push_back([this] { CreatedRoom.Emit(); });
    entry_events_.push_back([this] { EnteringRoom.Emit(); });
    if (!room_.scene.isEmpty())
        entry_events_.push_back([this, scene = room_.scene] { SceneRequested.Emit(scene); });
    entry_events_.push_back([this] { JoinedRoom.Emit(); });
}

// Plain property writes sent during the join are kept locally. A failed rejoin also gives up the
// lost room. The state is `Ready` before the event, so its handler can try another room straight
// away.
void RoomClient::OnJoinFailed(const QJsonObject& frame) {
    StopFollowingRoom();
    ForgetRoom();
    state_ = RoomState::Ready;
    entry_failed_->Emit(frame["code"].toInt(), frame["message"].toString());
}

void RoomClient::OnLeft(const QJsonObject&) {
    ForgetRoom();
    ForgetLobby();
    state_ = RoomState::Ready;
    LeftRoom.Emit();
    AnnounceReady();
}

void RoomClient::OnPlayerEntered(const QJsonObject& frame) {
    const RoomPlayer player = ReadPlayer(frame["player"].toObject());
    // A returning player keeps the number and so takes the old entry's place in the list instead
    // of appearing twice.
    if (RoomPlayer* returning = Member(player.number)) {
        *returning = player;
    } else {
        room_.players.push_back(player);
    }
    PlayerEntered.Emit(player);
}

void RoomClient::OnPlayerLeft(const QJsonObject& frame) {
    RoomPlayer* member = Member(frame["number"].toInt());
    if (!member) return;
    member->inactive = frame["inactive"].toBool();
    // Copied because `member` points into the list, from which the entry may be erased before the
    // event.
    const RoomPlayer player = *member;
    if (!player.inactive)
        std::erase_if(room_.players, [&](const auto& each) { return each.number == player.number; });
    PlayerLeft.Emit(player);
}

void RoomClient::OnRoomProperties(const QJsonObject& frame) {
    const Properties changes = frame["set"].toObject();
    Apply(room_.properties, changes);
    RoomPropertiesChanged.Emit(changes);
}

void RoomClient::OnPlayerProperties(const QJsonObject& frame) {
    RoomPlayer* member = Member(frame["number"].toInt());
    if (!member) return;
    const Properties changes = frame["set"].toObject();
    Apply(member->properties, changes);
    // The player's own data exists twice, in `local_` and in the room's list; both must agree
    // before the event.
    if (member->number == local_.number) {
        local_.properties = member->properties;
        SettleOwnWrite();
    }
    // The handler gets a copy, which stays valid if it changes the player list.
    PlayerPropertiesChanged.Emit(RoomPlayer(*member), changes);
}

void RoomClient::OnRefused(const QJsonObject& frame) {
    if (frame["table"] == "player") SettleOwnWrite();
    OperationRefused.Emit({frame["operation"].toInt(), frame["code"].toInt(), frame["message"].toString()});
}

// Answers carry nothing that names the write, so the oldest one is taken as answered, be it by an
// echo or by a refusal.
void RoomClient::SettleOwnWrite() {
    if (!own_writes_.empty()) own_writes_.pop_front();
}

// While a change of our own is on its way, an older state from the server would undo it for a moment.
void RoomClient::OnSettings(const QJsonObject& frame) {
    // After two changes of our own the count is 2. A frame caused by another player is ignored,
    // the first echo brings it to 1 and is ignored too, and the second brings it to 0 and is read.
    if (frame["by"].toInt() == local_.number) --own_settings_;
    if (own_settings_ <= 0) ReadSettings(frame, room_);
}

void RoomClient::OnCall(const QJsonObject& frame) {
    // A call whose sender is no longer listed is dropped.
    if (const RoomPlayer* sender = room_.FindPlayer(frame["from"].toInt())) {
        CallReceived.Emit({frame["name"].toString(), frame["arguments"].toArray(), *sender});
    }
}

}  // namespace koz
