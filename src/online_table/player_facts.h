#pragma once

#include <optional>

#include "platform/room_types.h"
#include "services/login_params.h"

// What a table shows of a player, read from properties that may hold anything.
namespace koz {

// A whole number; 1000 for a player who has not told.
float CoinsOf(const RoomPlayer& player);
std::optional<LoginProvider> ProviderOf(const RoomPlayer& player);
bool HasGoogleOrApple(const RoomPlayer& player);

}  // namespace koz
