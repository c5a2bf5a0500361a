#pragma once

namespace koz {

// Seats count from 0 and play in ascending order. Where a name says `user`, the seat counts from 1.
inline constexpr int kMaxSeats = 4;
inline constexpr int kNoSeat = -1;

// The seat after `player` at a table whose last seat is `last_seat`.
constexpr int NextUserId(int player, int last_seat) { return player + 1 > last_seat ? 0 : player + 1; }

// The seat across a table of four; 0 for anything that is not a seat.
constexpr int GetMyPartnerId(int player) {
    return player >= 0 && player < kMaxSeats ? (player + 2) % kMaxSeats : 0;
}

// The seat that plays the last card of a trick in which `to_move` is about to play.
constexpr int EndUserId(int to_move, int cards_in_trick, int seat_count) {
    const int still_to_play = seat_count - cards_in_trick - 1;
    return still_to_play > 0 ? (to_move + still_to_play) % seat_count : to_move;
}

}  // namespace koz
