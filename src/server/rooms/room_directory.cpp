#include "server/rooms/room_directory.h"

namespace koz::server {

Room* RoomDirectory::Find(const Visitor& visitor, std::string_view name) {
    const auto entry = rooms_.find(Key(visitor.version, name));
    return entry == rooms_.end() ? nullptr : &*entry->second.room;
}

Room* RoomDirectory::FindRandom(const Visitor& visitor, std::string_view lobby) {
    const auto rooms = lobbies_.find(Key(visitor.version, lobby));
    if (rooms == lobbies_.end()) return nullptr;
    for (Room& room : rooms->second) {
        if (room.Settings().visible && room.HasPlace() && !room.Refusal(visitor)) return &room;
    }
    return nullptr;
}

Room& RoomDirectory::Create(const Visitor& creator, std::string_view name, std::string_view lobby,
                            RoomOptions options) {
    const Key lobby_key(creator.version, lobby);
    std::list<Room>& rooms = lobbies_[lobby_key];
    const auto room = rooms.emplace(rooms.end(), std::string(name), std::move(options));
    rooms_.emplace(Key(creator.version, name), Entry{room, lobby_key});
    return *room;
}

void RoomDirectory::Review(const Visitor& departed, Room& room, Millis now) {
    Review(Key(departed.version, room.Name()), now);
}

void RoomDirectory::Review(const Key& key, Millis now) {
    const auto entry = rooms_.find(key);
    Room& room = *entry->second.room;
    room.RemoveExpiredPlayers(now);
    const bool expired = room.HasExpired(now);
    if (!expired && room.IsWaiting()) {
        waiting_.insert(key);
        return;
    }
    if (expired) {
        const auto lobby = lobbies_.find(entry->second.lobby);
        lobby->second.erase(entry->second.room);
        if (lobby->second.empty()) lobbies_.erase(lobby);
        rooms_.erase(entry);
    }
    if (const auto waiting = waiting_.find(key); waiting != waiting_.end()) waiting_.erase(waiting);
}

void RoomDirectory::Watch(const Visitor& visitor, std::string_view lobby) {
    Unwatch(visitor);
    const Key key(visitor.version, lobby);
    std::list<Watcher>& watchers = watchers_[key];
    const auto watcher = watchers.insert(watchers.end(), {&visitor, List(key)});
    watching_[&visitor] = {key, watcher};
    visitor.peer->Send(watcher->told->WholeFrame());
}

void RoomDirectory::Unwatch(const Visitor& visitor) {
    const auto watching = watching_.extract(&visitor);
    if (!watching) return;
    const auto& [key, watcher] = watching.mapped();
    const auto lobby = watchers_.find(key);
    lobby->second.erase(watcher);
    if (lobby->second.empty()) watchers_.erase(lobby);
}

void RoomDirectory::Tick(Millis now) {
    for (auto key = waiting_.begin(); key != waiting_.end();) Review(*key++, now);

    if (now - listed_at_ < kListInterval) return;
    listed_at_ = now;
    for (auto& [lobby, watchers] : watchers_) Inform(watchers, List(lobby));
}

// All but the newcomers were last told the same list, and share one frame.
void RoomDirectory::Inform(std::list<Watcher>& watchers, const std::shared_ptr<const RoomList>& list) {
    std::shared_ptr<const RoomList> compared;
    std::optional<std::string> changes;
    for (Watcher& watcher : watchers) {
        if (watcher.told != compared) changes = list->ChangesSince(*watcher.told);
        compared = std::exchange(watcher.told, list);
        if (changes) watcher.visitor->peer->Send(*changes);
    }
}

std::shared_ptr<const RoomList> RoomDirectory::List(const Key& lobby) const {
    const auto rooms = lobbies_.find(lobby);
    return rooms == lobbies_.end() ? std::make_shared<RoomList>() : std::make_shared<RoomList>(rooms->second);
}

}  // namespace koz::server
