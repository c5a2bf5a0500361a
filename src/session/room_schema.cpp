/*
 * Turns the loosely typed properties of a room and its players into checked values, and works out
 * from them who holds which seat. The readers of steps, seats and readiness go through `ReadInt`
 * and so through the range test in `ToInt`. The seat searches combine two sources, the player's
 * own seat property and the room's claim keys, and the player's property comes first.
 */
#include "session/room_schema.h"

#include <algorithm>
#include <cmath>

namespace koz {

std::optional<int> ToInt(const QJsonValue& value, int low, int high) {
    // A value that is no number becomes NaN, which is unequal to itself and so fails the first
    // test, as 2.5 does. The range is tested before the cast, which would be undefined for a
    // number too large for `int`.
    const double number = value.toDouble(std::nan(""));
    if (number != std::trunc(number) || number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> ReadInt(const Properties& table, const QString& key, int low, int high) {
    return ToInt(table.value(key), low, high);
}

std::optional<double> ReadNumber(const Properties& table, const QString& key) {
    const QJsonValue value = table.value(key);
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

QString ReadText(const Properties& table, const QString& key) { return table.value(key).toString(); }

Step StepFromCode(int code) {
    // NextHand and MatchOver are left out on purpose of the lookup: a room that carries 600 reads
    // as `Step::None`.
    for (Step step : {Step::Card, Step::Bid, Step::Trump, Step::Exchange, Step::Countdown,
                      Step::CountdownOver, Step::Deal, Step::BiddingBegins, Step::AskRematch}) {
        if (static_cast<int>(step) == code) return step;
    }
    return Step::None;
}

Step StepOf(const Properties& table) {
    const auto code = ReadInt(table, room_key::StepCode);
    return code ? StepFromCode(*code) : Step::None;
}

int SeatOf(const RoomPlayer& player, int seat_count) {
    return ReadInt(player.properties, player_key::kSeat, 1, seat_count).value_or(kNoSeat);
}

std::optional<Readiness> ReadinessOf(const Properties& table) {
    // The upper bound keeps the cast within the enum: 3 is Playing, 4 reads as nothing.
    const auto code = ReadInt(table, player_key::kReady, 0, static_cast<int>(Readiness::Playing));
    return code ? std::optional(static_cast<Readiness>(*code)) : std::nullopt;
}

const RoomPlayer* FindSeated(const Room& room, int seat) {
    // Without this, the search would match the first player who has no seat, since `SeatOf`
    // answers `kNoSeat` for them.
    if (seat == kNoSeat) return nullptr;
    const auto found =
        std::ranges::find(room.players, seat, [](const RoomPlayer& player) { return SeatOf(player); });
    return found == room.players.end() ? nullptr : &*found;
}

const RoomPlayer* HolderOf(const Room& room, int seat) {
    if (const RoomPlayer* seated = FindSeated(room, seat)) return seated;
    const RoomPlayer* claimer = room.FindUser(ReadText(room.properties, room_key::SeatHolder(seat)));
    // A claim by someone who already sits elsewhere does not count.
    return claimer && SeatOf(*claimer) == kNoSeat ? claimer : nullptr;
}

int SeatHeldBy(const Room& room, const RoomPlayer& player, int seat_count) {
    if (const int seat = SeatOf(player, seat_count); seat != kNoSeat) return seat;
    // A missing key reads as empty text, so a player with an empty id would otherwise match the
    // first unclaimed seat.
    for (int seat = 1; seat <= seat_count && !player.user_id.isEmpty(); ++seat) {
        if (ReadText(room.properties, room_key::SeatHolder(seat)) == player.user_id) return seat;
    }
    return kNoSeat;
}

}  // namespace koz
