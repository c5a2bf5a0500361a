#pragma once

#include <QString>

#include "platform/room_types.h"

namespace koz::sim {

// Whether a player counts as hopping from room to room, as the simulator reckons it from what it saw: the
// rooms that the player sat down in, the coins that the others there showed, and the hands that it saw end.
class RoomHopping {
public:
    // A deal at the player's table, as the phone applies it: the first in a full room in each match counts
    // the room when enough of the others are rich.
    void Deal(const Room& room, int own_number, qint64 own_coins);
    // A hand that the player saw to its end.
    void HandOver() { rooms_ = 0; }
    // The end of a match: the next deal is looked at again.
    void NewMatch() { looked_ = false; }
    // A new scene: the hopping goes with the table where it was found, the rooms in a row stay.
    void NewScene() { looked_ = hopping_ = false; }
    void Countdown() { hopping_ = false; }
    // The next search for a room shows the warning once it is due. Answers whether it was.
    bool Warned() { return std::exchange(warning_, false); }
    // Asking to leave, in a room that lacks at most one player or not: outside such a room a warned player
    // is forgiven its rooms.
    void AsksToLeave(bool nearly_full);
    // Whether leaving now costs the hopper's price.
    bool Hopping(bool nearly_full) const { return nearly_full && hopping_; }
    QString ToText() const;

    // Whether a room lacks so few players that leaving it may cost the hopper's price.
    static bool NearlyFull(const Room& room);

private:
    int rooms_ = 0;         // Full rooms among rich players in a row, without a finished hand.
    bool looked_ = false;   // At this match's deal.
    bool warning_ = false;  // Due at the next search for a room.
    bool hopping_ = false;
};

}  // namespace koz::sim
