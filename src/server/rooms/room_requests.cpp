#include "server/rooms/room_requests.h"

#include <algorithm>

#include "server/frame.h"

namespace koz::server {
namespace {

namespace json = boost::json;

constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxLobbyKeys = 32;

Millis ReadTimeToLive(const json::object& request, std::string_view key, Millis otherwise) {
    return std::clamp<Millis>(OptionalInteger(request, key).value_or(otherwise), 0, kMaxTimeToLive);
}

}  // namespace

std::string_view ReadName(const json::object& request, std::string_view key) {
    const auto name = TextField(request, key);
    if (!name || name->size() > kMaxNameBytes) throw MalformedRequest();
    return *name;
}

const json::object& ReadTable(const json::object& request, std::string_view key) {
    const json::object* table = ObjectField(request, key);
    if (!table) throw MalformedRequest();
    return *table;
}

RoomSettings ReadSettings(const json::object& request, RoomSettings current) {
    return {OptionalFlag(request, "open").value_or(current.open),
            OptionalFlag(request, "visible").value_or(current.visible),
            ReadTimeToLive(request, "empty_ttl", current.empty_ttl)};
}

std::optional<RoomOptions> ReadRoomOptions(const json::object& request) {
    const std::int64_t max_players = OptionalInteger(request, "max_players").value_or(0);
    const json::array* lobby_keys = ArrayField(request, "lobby_keys");
    if (!lobby_keys) throw MalformedRequest();
    if (max_players < 1 || max_players > kMaxPlayersInRoom || lobby_keys->size() > kMaxLobbyKeys) return {};

    RoomOptions options{.scene = std::string(ReadName(request, "scene")),
                        .max_players = static_cast<int>(max_players),
                        .player_ttl = ReadTimeToLive(request, "player_ttl", 0),
                        .settings = ReadSettings(request, {})};
    for (const json::value& key : *lobby_keys) {
        if (!key.is_string()) throw MalformedRequest();
        options.lobby_keys.emplace_back(key.get_string());
    }
    if (options.properties.CompareAndSet(ReadTable(request, "properties"))) return {};
    return options;
}

std::optional<PlayerProfile> ReadProfile(const json::object& request) {
    PlayerProfile profile{.nickname = std::string(ReadName(request, "nickname"))};
    if (profile.properties.CompareAndSet(ReadTable(request, "player"))) return {};
    return profile;
}

}  // namespace koz::server
