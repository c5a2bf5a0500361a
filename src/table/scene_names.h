/*
 * Builds the names of the table scenes from the variant's own name, so that the offline name is
 * also the stem of both online ones.
 */
#pragma once

#include <QString>

#include "core/variant.h"

// The names by which scenes are loaded.
namespace koz::scene {

inline constexpr auto Main = "Main";
inline constexpr auto Lobby = "OnlineMain";
inline constexpr auto Console = "importdata";

inline QString OfflineTable(Variant variant) {
    // A string_view need not end in a null character, so its length is passed along with its data.
    const std::string_view name = InfoOf(variant).name;
    return QString::fromLatin1(name.data(), std::ssize(name));
}

// A variant named "X" gives "XOnline", or "XOnlineC" for a custom room.
inline QString OnlineTable(Variant variant, bool custom_room) {
    return OfflineTable(variant) + (custom_room ? "OnlineC" : "Online");
}

}  // namespace koz::scene
