#include "server/rooms/room_directory.h"

namespace koz::server {
namespace {

// Keeps a full list well inside one frame, whatever a room's creator chose to publish.
constexpr std::size_t kMaxListingBytes = 8 * 1024;

}  // namespace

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
    const auto watcher = watchers.insert(watchers.end(), {&visitor});
    watching_[&visitor] = {key, watcher};
    const std::string list = List(key);
    Inform(*watcher, list, std::hash<std::string>()(list));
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
    for (auto& [lobby, watchers] : watchers_) {
        const std::string list = List(lobby);
        const std::size_t hash = std::hash<std::string>()(list);
        for (Watcher& watcher : watchers) Inform(watcher, list, hash);
    }
}

void RoomDirectory::Inform(Watcher& watcher, const std::string& list, std::size_t hash) {
    if (std::exchange(watcher.list_hash, hash) != hash) watcher.visitor->peer->Send(list);
}

// Rooms with a place come first, so that a long list loses only those that nobody could join.
std::string RoomDirectory::List(const Key& lobby) const {
    std::string listings;
    std::size_t count = 0;
    if (const auto rooms = lobbies_.find(lobby); rooms != lobbies_.end()) {
        for (const bool has_place : {true, false}) {
            for (const Room& room : rooms->second) {
                if (count == kMaxListedRooms) break;
                if (!room.Settings().visible || room.HasPlace() != has_place) continue;
                const std::string listing = boost::json::serialize(room.Listing());
                if (listing.size() <= kMaxListingBytes) listings += (count++ ? "," : "") + listing;
            }
        }
    }
    return R"({"op":"list","rooms":[)" + listings + "]}";
}

}  // namespace koz::server
