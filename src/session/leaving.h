#pragma once

#include "core/my_static.h"
#include "engine/routine.h"

namespace koz {

class MyServer;

// Every way out of a table.
class Leaving {
public:
    explicit Leaving(MyServer& server) : server_(server) {}

    // Stops the table, gives the seat up and returns to the lobby, which then shows `message`. If the room
    // does not answer, the connection is dropped. Only the first call counts.
    void LeaveRoom(int message = kNoMessage);
    // Straight to the lobby, when there is no room left to leave.
    void ReturnToLobby(int message);

    bool HasLeftRoom = false;

private:
    void StopTable();
    Routine CheckLeaveRoom();
    Routine ExitRoom();

    MyServer& server_;
    bool returning_ = false;
};

}  // namespace koz
