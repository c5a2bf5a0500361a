#pragma once

#include <vector>

#include "core/seats.h"

namespace koz {

// Who sits where on this screen. Position 0 is the local player at the bottom, and the following seats go
// round to the right. Until the player has a seat, the table is seen from the first one.
class SeatOrder {
public:
    // `own_user` counts from 1, or is `kNoSeat`.
    void GenerateStayPosition(int own_user, int seat_count);

    bool IsKnown() const { return !UserStayPosition.empty(); }
    // Of a seat counted from 1; `kNoSeat` for one that is not at the table.
    int PositionOfUser(int user) const;
    // Of a seat counted from 0.
    int PositionOf(int seat) const { return PositionOfUser(seat + 1); }

    std::vector<int> UserStayPosition;  // The seat, counted from 1, at each position.
    int NetWorkShiftingID = kNoSeat;    // The local player's position, once seated.
};

}  // namespace koz
