#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/room_types.h"
#include "session/room_kinds.h"

namespace koz {

class MainMenuOnline;
class Object;

// What a row of the room list says of a custom room.
struct ListedRoom {
    struct Seat {
        QString holder;  // Empty while the seat is free.
        QString name;
        QString picture;
    };

    // Other players write a room's properties. Nothing when its settings are missing or make no sense.
    static std::optional<ListedRoom> Read(const RoomInfo& room, Variant variant);

    // Why a player with this balance cannot join; empty when they can.
    QString Refusal(std::int64_t balance) const;

    Variant variant = Variant::Auction;
    RoomRules rules{};
    int version = 0;
    std::vector<Seat> seats{};
};

void FillRoomRow(Object& row, const ListedRoom& room, MainMenuOnline& menu);

}  // namespace koz
