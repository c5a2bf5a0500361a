#pragma once

#include "engine/routine.h"
#include "session/steps.h"

namespace koz {

class MyServer;

// Brings a player who lost the connection at a table back to the same seat, and the table up to date.
class Rejoining {
public:
    explicit Rejoining(MyServer& server) : server_(server) {}
    void Listen();

    // Drops the connection and comes back, to try the way out.
    void MyDisconnect();
    // The room has taken the player back.
    void CatchUp();

    bool TryReConnection = false;  // A rejoin is under way.
    // The number of the step replayed last.
    std::optional<int> ReadLastSenkron;

private:
    void OnDisconnected(DisconnectCause cause);
    Routine MyReturnRoom();
    void RestoreReadiness();
    void Replay(const std::vector<SenkronHistory>& missed);
    void ResumeWaiting();

    MyServer& server_;
    RoutineHandle retries_;
    double next_try_ = 0;
};

}  // namespace koz
