/*
 * Gives the session tests their room kinds, shortcuts from a player to its rooms, room and table,
 * and printers for failed comparisons. The waiting helpers run the party until one player reaches
 * a state and return an Outcome, so a test can wrap them in ASSERT_OK.
 */
#pragma once

#include "harness/party.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/table_snapshot.h"
#include "session/my_server.h"
#include "support/expect.h"
#include "table/lobby_message.h"

namespace koz {

inline constexpr RoomKind kRandomAuction{Variant::Auction, false};
inline constexpr RoomKind kRandomThreeSeats{Variant::ThreeSeats, false};
inline constexpr RoomKind kCustomThreeSeats{Variant::ThreeSeats, true};

inline RoomClient& RoomsOf(const OnlinePlayer& player) { return player.Session()->Rooms; }
inline const Room& RoomOf(const OnlinePlayer& player) { return player.Session()->CurrentRoom(); }
inline TableSnapshot TableOf(const OnlinePlayer& player) { return SnapshotOf(*player.Table()); }
inline void PrintTo(const TableSnapshot& table, std::ostream* out) { *out << table.ToText().toStdString(); }
inline void PrintTo(SeatKind kind, std::ostream* out) {
    *out << (kind == SeatKind::Robot ? "robot" : "player");
}

// Runs until the player has read that message in the lobby.
inline Outcome IsTold(Party& party, const OnlinePlayer& player, const QString& message, double timeout = 60) {
    // The player must also have left the table: a message that comes while it still sits does not
    // end the wait.
    if (party.RunUntil([&] { return !player.Table() && player.Messages.contains(message); }, timeout))
        return {};
    return {"never read \"" + message + "\", but: " + player.Messages.join(" | ")};
}

inline Outcome IsTold(Party& party, const OnlinePlayer& player, int code, double timeout = 60) {
    // The code must be one that has a text, since the result is dereferenced here.
    return IsTold(party, player, *lobby_message::TextOf(code), timeout);
}

// Runs until it is the player's turn in that phase, and keeps it from moving.
inline Outcome HoldTurn(Party& party, OnlinePlayer& player, Step phase) {
    const Outcome reached =
        party.RunUntil([&] { return player.HasTurn() && player.Session()->Clock->NowProccess == phase; });
    // Cleared after a timeout too, so the player stays passive until a test sets Plays again.
    player.Plays = false;
    return reached;
}

// Lets the network deliver, while nobody taps.
inline void Settle(Party& party) { party[0].Phone.Wait(0.3); }

}  // namespace koz
