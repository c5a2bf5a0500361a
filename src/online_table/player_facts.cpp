/*
 * Reads a player's coins and login provider from room properties, with a fallback where a value is
 * missing.
 */
#include "online_table/player_facts.h"

#include <algorithm>
#include <cmath>

#include "session/room_schema.h"

namespace koz {
namespace {

constexpr double kUntoldCoins = 1000;
constexpr double kMostCoins = 9e18;  // A balance has 64 bits.

}  // namespace

float CoinsOf(const RoomPlayer& player) {
    const double coins = ReadNumber(player.properties, player_key::kCoin).value_or(kUntoldCoins);
    return static_cast<float>(std::round(std::clamp(coins, -kMostCoins, kMostCoins)));
}

std::optional<LoginProvider> ProviderOf(const RoomPlayer& player) {
    const std::optional<int> code = ReadInt(player.properties, player_key::kProvider);
    // The code is not checked against the known providers, so a caller must expect a value that
    // matches no enumerator.
    return code ? std::optional(static_cast<LoginProvider>(*code)) : std::nullopt;
}

bool HasGoogleOrApple(const RoomPlayer& player) {
    const std::optional<LoginProvider> provider = ProviderOf(player);
    return provider == LoginProvider::Google || provider == LoginProvider::Apple;
}

}  // namespace koz
