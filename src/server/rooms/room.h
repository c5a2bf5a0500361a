#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/clock.h"
#include "server/rooms/properties.h"
#include "server/rooms/visitor.h"

namespace koz::server {

enum class JoinFailure {
    NotFound = 1,
    NoMatch = 2,
    NameTaken = 3,
    NoPlaceKept = 4,
    TooManyRooms = 5,
    Invalid = 6,
    AlreadyInRoom = 32746,
    Closed = 32764,
    Full = 32765,
};

// What any member may change while the room lives.
struct RoomSettings {
    bool open = true;
    bool visible = true;
    Millis empty_ttl = 0;
};

struct RoomOptions {
    std::string scene{};
    int max_players = 0;
    Millis player_ttl = 0;
    RoomSettings settings{};
    PropertyTable properties{};
    std::vector<std::string> lobby_keys{};
};

struct PlayerProfile {
    std::string nickname{};
    PropertyTable properties{};
};

// A room as its lobby shows it.
struct RoomListing {
    std::string name;
    std::string json;
};

// One room. Every change is told to all active members before the next begins, so they share one order.
// A `Visitor` passed to anything but `Refusal`, `Admit` and `Readmit` must be an active member.
class Room {
public:
    Room(std::string name, RoomOptions options) : name_(std::move(name)), options_(std::move(options)) {}

    std::optional<JoinFailure> Refusal(const Visitor& newcomer) const;
    void Admit(Visitor& newcomer, PlayerProfile profile);
    // Gives a member's place to the same user's new connection. False when no place is kept.
    bool Readmit(Visitor& visitor);
    void Leave(Visitor& visitor, Millis now);
    void LoseConnection(Visitor& visitor, Millis now);

    // These two give the reason when the write is refused.
    std::optional<std::string> SetProperties(const boost::json::object& changes,
                                             const boost::json::object& expected);
    std::optional<std::string> SetPlayerProperties(const Visitor& writer, const boost::json::object& changes,
                                                   const boost::json::object& expected);
    void ChangeSettings(const Visitor& writer, RoomSettings settings);
    // To every member, or to the one whose number is `target`. False when no member has that number; one
    // who is away misses it.
    bool Call(const Visitor& sender, std::optional<std::int64_t> target, std::string_view name,
              const boost::json::array& arguments);

    void RemoveExpiredPlayers(Millis now);
    bool HasExpired(Millis now) const;
    // Whether a time-to-live is running.
    bool IsWaiting() const;

    const std::string& Name() const { return name_; }
    const RoomSettings& Settings() const { return options_.settings; }
    bool HasPlace() const { return Settings().open && std::ssize(members_) < options_.max_players; }
    std::shared_ptr<const RoomListing> Listing() const;

private:
    struct Member {
        boost::json::object Describe() const;

        int number;
        std::string user_id;
        PlayerProfile profile;
        Visitor* visitor = nullptr;  // Null while inactive.
        Millis inactive_since = 0;
    };

    Member& MemberOf(const Visitor& visitor);
    void Seat(Member& member, Visitor& visitor, bool created);
    void Detach(Member& member, Millis now);
    void Remove(int number);
    void Broadcast(const boost::json::object& frame) const;

    std::string name_;
    RoomOptions options_;
    std::vector<Member> members_;
    int last_number_ = 0;
    Millis last_departure_ = 0;
    mutable std::shared_ptr<const RoomListing> listing_;  // Kept until the room changes.
};

}  // namespace koz::server
