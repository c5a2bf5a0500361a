#include "server/rooms/room.h"

#include <algorithm>

namespace koz::server {

namespace json = boost::json;

json::object Room::Member::Describe() const {
    return {{"number", number},
            {"user", user_id},
            {"nickname", profile.nickname},
            {"inactive", !visitor},
            {"properties", profile.properties.Values()}};
}

std::optional<JoinFailure> Room::Refusal(const Visitor& newcomer) const {
    if (std::ranges::count(members_, newcomer.user_id, &Member::user_id)) return JoinFailure::AlreadyInRoom;
    if (!Settings().open) return JoinFailure::Closed;
    if (!HasPlace()) return JoinFailure::Full;
    return std::nullopt;
}

void Room::Admit(Visitor& newcomer, PlayerProfile profile) {
    const bool created = last_number_ == 0;
    members_.push_back({++last_number_, newcomer.user_id, std::move(profile)});
    listing_.reset();
    Seat(members_.back(), newcomer, created);
}

bool Room::Readmit(Visitor& visitor) {
    const auto member = std::ranges::find(members_, visitor.user_id, &Member::user_id);
    if (member == members_.end()) return false;
    // A phone often knows of a broken connection before the server does.
    if (member->visitor) {
        member->visitor->room = nullptr;
        std::exchange(member->visitor, nullptr)->Dismiss("replaced");
    }
    Seat(*member, visitor, false);
    return true;
}

void Room::Seat(Member& member, Visitor& visitor, bool created) {
    json::object entrant = member.Describe();
    entrant["inactive"] = false;
    Broadcast({{"op", "entered"}, {"player", std::move(entrant)}});

    member.visitor = &visitor;
    visitor.room = this;
    json::array players;
    for (const Member& each : members_) players.push_back(each.Describe());
    visitor.Send({{"op", "joined"},
                  {"room", name_},
                  {"created", created},
                  {"you", member.number},
                  {"scene", options_.scene},
                  {"max_players", options_.max_players},
                  {"open", Settings().open},
                  {"visible", Settings().visible},
                  {"empty_ttl", Settings().empty_ttl},
                  {"properties", options_.properties.Values()},
                  {"players", std::move(players)}});
}

void Room::Leave(Visitor& visitor, Millis now) {
    Member& member = MemberOf(visitor);
    Detach(member, now);
    Remove(member.number);
}

void Room::LoseConnection(Visitor& visitor, Millis now) {
    if (options_.player_ttl == 0) return Leave(visitor, now);
    Member& member = MemberOf(visitor);
    Detach(member, now);
    Broadcast({{"op", "departed"}, {"number", member.number}, {"inactive", true}});
}

void Room::Detach(Member& member, Millis now) {
    std::exchange(member.visitor, nullptr)->room = nullptr;
    member.inactive_since = now;
    last_departure_ = now;
}

void Room::Remove(int number) {
    members_.erase(std::ranges::find(members_, number, &Member::number));
    listing_.reset();
    Broadcast({{"op", "departed"}, {"number", number}, {"inactive", false}});
}

std::optional<std::string> Room::SetProperties(const json::object& changes, const json::object& expected) {
    auto refusal = options_.properties.CompareAndSet(changes, expected);
    listing_.reset();
    if (!refusal) Broadcast({{"op", "room_set"}, {"set", changes}});
    return refusal;
}

std::optional<std::string> Room::SetPlayerProperties(const Visitor& writer, const json::object& changes,
                                                     const json::object& expected) {
    Member& member = MemberOf(writer);
    auto refusal = member.profile.properties.CompareAndSet(changes, expected);
    if (!refusal) Broadcast({{"op", "player_set"}, {"number", member.number}, {"set", changes}});
    return refusal;
}

void Room::ChangeSettings(const Visitor& writer, RoomSettings settings) {
    options_.settings = settings;
    listing_.reset();
    Broadcast({{"op", "settings"},
               {"by", MemberOf(writer).number},
               {"open", settings.open},
               {"visible", settings.visible},
               {"empty_ttl", settings.empty_ttl}});
}

bool Room::Call(const Visitor& sender, std::optional<std::int64_t> target, std::string_view name,
                const json::array& arguments) {
    const json::object frame{
        {"op", "call"}, {"from", MemberOf(sender).number}, {"name", name}, {"arguments", arguments}};
    if (!target) {
        Broadcast(frame);
        return true;
    }
    const auto receiver = std::ranges::find(members_, *target, &Member::number);
    if (receiver == members_.end()) return false;
    if (receiver->visitor) receiver->visitor->Send(frame);
    return true;
}

void Room::RemoveExpiredPlayers(Millis now) {
    const auto expired = [&](const Member& member) {
        return !member.visitor && now - member.inactive_since >= options_.player_ttl;
    };
    for (auto member = std::ranges::find_if(members_, expired); member != members_.end();
         member = std::ranges::find_if(members_, expired)) {
        Remove(member->number);
    }
}

bool Room::HasExpired(Millis now) const {
    return std::ranges::none_of(members_, &Member::visitor) && now - last_departure_ >= Settings().empty_ttl;
}

bool Room::IsWaiting() const { return members_.empty() || !std::ranges::all_of(members_, &Member::visitor); }

std::shared_ptr<const RoomListing> Room::Listing() const {
    if (listing_) return listing_;
    json::object properties;
    for (const std::string& key : options_.lobby_keys) {
        if (const json::value* value = options_.properties.Values().if_contains(key))
            properties[key] = *value;
    }
    const json::object listing{{"room", name_},
                               {"players", members_.size()},
                               {"max_players", options_.max_players},
                               {"open", Settings().open},
                               {"properties", std::move(properties)}};
    listing_ = std::make_shared<const RoomListing>(RoomListing{name_, json::serialize(listing)});
    return listing_;
}

Room::Member& Room::MemberOf(const Visitor& visitor) {
    return *std::ranges::find(members_, &visitor, &Member::visitor);
}

void Room::Broadcast(const json::object& frame) const {
    const std::string text = json::serialize(frame);
    for (const Member& member : members_) {
        if (member.visitor) member.visitor->peer->Send(text);
    }
}

}  // namespace koz::server
