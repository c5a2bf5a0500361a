/*
 * Turns the ring of seats so that the local player comes first.
 */
#include "online_table/seat_order.h"

#include <algorithm>

namespace koz {

void SeatOrder::GenerateStayPosition(int own_user, int seat_count) {
    const int bottom = own_user == kNoSeat ? 0 : own_user - 1;
    UserStayPosition.clear();
    for (int position = 0; position < seat_count; ++position) {
        // For user 3 of 4, `bottom` is 2 and the list becomes 3, 4, 1, 2; the remainder wraps the
        // count past the last seat.
        UserStayPosition.push_back((bottom + position) % seat_count + 1);
    }
    NetWorkShiftingID = PositionOfUser(own_user);
}

int SeatOrder::PositionOfUser(int user) const {
    const auto found = std::ranges::find(UserStayPosition, user);
    return found == UserStayPosition.end() ? kNoSeat : static_cast<int>(found - UserStayPosition.begin());
}

}  // namespace koz
