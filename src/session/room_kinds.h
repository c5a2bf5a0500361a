#pragma once

#include <QString>
#include <optional>

#include "core/variant.h"

namespace koz {

// One of the eight online tables: a variant, in a random room or in one that a player created.
struct RoomKind {
    Variant variant = Variant::Auction;
    bool custom = false;

    QString Scene() const;  // "IhaleOnline", "IhaleOnlineC"
    QString Lobby() const;  // "ihale", "ihaleC"
    int Seats() const { return InfoOf(variant).seats; }

    static std::optional<RoomKind> OfScene(const QString& scene);
    static std::optional<RoomKind> OfLobby(const QString& lobby);

    bool operator==(const RoomKind&) const = default;
};

// What a room's creator chooses. The defaults are those of every random room.
struct RoomRules {
    int hands = 7;
    int trump_rule = 0;
    int award = 1600;
    int side_count = 3;
    int chat = 0;  // Custom rooms only.
};

// The balance needed to enter a random room, which is also its fee, or to list the custom ones.
inline constexpr int kRandomRoomFee = 500;

// The entry fee of a room: 31.25 % of its award.
int GetMyEntryScore(int max_award);
// What a final place, counted from 1, wins.
int GetMyWinAwards(int ranking, int max_award);

}  // namespace koz
