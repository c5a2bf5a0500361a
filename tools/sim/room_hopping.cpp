/*
 * Turns a run of rich rooms into two flags, a due warning and the hopper's price. Deal lengthens
 * the run, while a finished hand or a forgiven warning resets it; the flags are cleared
 * separately, so they can outlast the run.
 */
#include "sim/room_hopping.h"

#include <algorithm>

#include "services/login_params.h"
#include "session/room_schema.h"
#include "sim/coin_rules.h"

namespace koz::sim {

using namespace coin_rules;

void RoomHopping::Deal(const Room& room, int own_number, qint64 own_coins) {
    // A table with a free seat leaves looked_ unset, so a later deal in the same match can still
    // count.
    if (looked_ || room.PlayerCount() != room.max_players) return;
    looked_ = true;
    const auto rich = std::ranges::count_if(room.players, [&](const RoomPlayer& other) {
        const QJsonValue coins = other.properties.value(player_key::kCoin);
        return other.number != own_number && coins.isDouble() && LooksRich(coins.toDouble(), own_coins);
    });
    if (rich < kRichPlayersInARichRoom) return;
    ++rooms_;
    warning_ |= rooms_ >= kRichRoomsToWarning;
    hopping_ |= rooms_ >= kRichRoomsToHoppersPrice;
}

void RoomHopping::AsksToLeave(bool nearly_full) {
    // The order matters: in a nearly full room Warned() isn't called, so a due warning stays due.
    if (!nearly_full && Warned()) rooms_ = 0;
}

bool RoomHopping::NearlyFull(const Room& room) {
    return room.PlayerCount() >= room.max_players - kFreeSeatsOfAHoppersRoom;
}

QString RoomHopping::ToText() const {
    return QString("%1 rich rooms in a row%2%3")
        .arg(rooms_)
        .arg(warning_ ? ", to be warned" : "")
        .arg(hopping_ ? ", hopping" : "");
}

}  // namespace koz::sim
