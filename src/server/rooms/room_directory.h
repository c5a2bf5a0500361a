#pragma once

#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "server/rooms/room_list.h"

namespace koz::server {

// Owns the rooms, finds them by name and by lobby, and keeps the watchers of each lobby informed.
// Rooms and lobbies exist per game version: a visitor sees only those of its own.
class RoomDirectory {
public:
    static constexpr Millis kListInterval = kSecond;

    std::size_t RoomCount() const { return rooms_.size(); }
    Room* Find(const Visitor& visitor, std::string_view name);
    Room* FindRandom(const Visitor& visitor, std::string_view lobby);
    Room& Create(const Visitor& creator, std::string_view name, std::string_view lobby, RoomOptions options);
    // Call after a member of that version has gone. May destroy the room.
    void Review(const Visitor& departed, Room& room, Millis now);

    void Watch(const Visitor& visitor, std::string_view lobby);
    void Unwatch(const Visitor& visitor);

    void Tick(Millis now);

private:
    // A game version, and the name of a room or a lobby.
    using Key = std::pair<std::string, std::string>;

    struct Entry {
        std::list<Room>::iterator room;
        Key lobby;
    };
    struct Watcher {
        const Visitor* visitor;
        std::shared_ptr<const RoomList> told;
    };

    void Review(const Key& key, Millis now);
    std::shared_ptr<const RoomList> List(const Key& lobby) const;
    static void Inform(std::list<Watcher>& watchers, const std::shared_ptr<const RoomList>& list);

    std::map<Key, std::list<Room>> lobbies_;  // Each from the oldest room on.
    std::map<Key, Entry> rooms_;
    std::set<Key> waiting_;
    std::map<Key, std::list<Watcher>> watchers_;
    std::unordered_map<const Visitor*, std::pair<Key, std::list<Watcher>::iterator>> watching_;
    Millis listed_at_ = 0;
};

}  // namespace koz::server
