#pragma once

#include <optional>
#include <stdexcept>

#include "server/rooms/room.h"

namespace koz::server {

// A frame that no sound client sends. It ends the connection.
struct MalformedRequest : std::exception {};

constexpr std::size_t kMaxRoomFrameBytes = 24 * 1024;
constexpr int kMaxPlayersInRoom = 16;
constexpr Millis kMaxTimeToLive = 300 * kSecond;

// Readers for the fields of the room service's requests. Each may throw `MalformedRequest` or
// `WrongFieldType`.

// A short text: the name of a room, lobby, scene, call, version or player.
std::string_view ReadName(const boost::json::object& request, std::string_view key);
const boost::json::object& ReadTable(const boost::json::object& request, std::string_view key);
// `current`, with the settings that the request names.
RoomSettings ReadSettings(const boost::json::object& request, RoomSettings current);

// These two give nothing when a value is beyond its limit.
std::optional<RoomOptions> ReadRoomOptions(const boost::json::object& request);
std::optional<PlayerProfile> ReadProfile(const boost::json::object& request);

}  // namespace koz::server
