/*
 * Notes when the last-heard stamp changes and, after more than five seconds without a change,
 * marks the local player's position as silent, calling the UI only when that state flips.
 */
#include "online_table/connection_watch.h"

#include "online_table/game_controller_online.h"
#include "online_table/ui_manager_online.h"
#include "session/my_server.h"

namespace koz {
namespace {

constexpr double kLongestSilence = 5;

}  // namespace

void ConnectionWatch::Tick() {
    const RoomClient& rooms = table_.CMyServer->Rooms;
    if (!rooms.IsConnected()) return;
    if (rooms.LastHeardAt() != last_heard_) {
        last_heard_ = rooms.LastHeardAt();
        heard_at_ = rooms.NetworkTime();
    }
    const bool silent = rooms.NetworkTime() - heard_at_ > kLongestSilence;
    const int position = table_.Seats.NetWorkShiftingID;
    // Without a position shown_ stays as it was, so the mark catches up later.
    if (position == kNoSeat || silent == shown_) return;
    shown_ = silent;
    table_.MyUIManagerOnline->ShowConnection(position, silent);
}

}  // namespace koz
