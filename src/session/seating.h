#pragma once

#include <functional>

#include "platform/room_types.h"

namespace koz {

class MyServer;

// At most eleven characters, for a greeting.
QString ShortName(const QString& name);
// A name as it fits a seat of the room list.
QString ShortSeatName(const QString& name);

// A seat belongs to whoever first writes their user id into its empty key, and is complete once they have
// confirmed it in their own properties. Seats count from 1.
class Seating {
public:
    explicit Seating(MyServer& server) : server_(server) {}
    void Listen();

    void SitDownRoom(int seat);
    // Claims the first free seat, and the next one after a lost race.
    void AutoSitDownSlot();
    // A search that starts at the first seat even if that is taken, for trying a lost race out.
    void TestSitDown();
    // Confirms the local player's claim, if the room change holds it.
    void ConfirmSeat(const Properties& change);
    // Frees the seat of a player who has left for good.
    void ClearRoomStay(const RoomPlayer& player);

    void ShowConnection(const RoomPlayer& player);
    // Brings every seat up to date with who is in the room.
    void CheckAllUsersStatus();

    bool IsStartedSitDownSlot = false;

private:
    void CleanUserStayNumberBug();
    // Searches again after a while, unless a seat has been confirmed meanwhile.
    void LookAgain(std::function<bool()> is_due);
    void TakeSeat(int seat);
    void OnMyCustomResponse(const OperationResponse& response);
    void OnStepMovedOn();

    MyServer& server_;
};

}  // namespace koz
