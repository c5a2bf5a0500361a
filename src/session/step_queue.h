#pragma once

#include <deque>

#include "engine/event.h"
#include "session/steps.h"

namespace koz {

class MyServer;

// Applies the room's steps to the table, one at a time and in order, and hands over to the turn clock when
// it runs dry. Even the local player's own move takes effect only here.
class StepQueue {
public:
    explicit StepQueue(MyServer& server) : server_(server) {}

    void RunProccess(const XRpcProc& step);
    // Hands over to the clock once more, as after a rejoin.
    void StartQueue();
    void Update();

    // After each step that the table took, and each that it refused.
    Event<XRpcProc> Applied;
    Event<XRpcProc> Refused;

    int LastSenkron = kNoSequence;  // The `Id` of the step taken last.

private:
    void StartRpcQueue();
    bool TableIsFree() const;
    void WatchForStall();
    bool Apply(const XRpcProc& step);
    bool ApplyDeal(const XRpcProc& step);
    bool ApplyBid(const XRpcProc& step);
    bool ApplyTrump(const XRpcProc& step);
    bool ApplyExchange(const XRpcProc& step);
    bool ApplyCard(const XRpcProc& step);
    void HandOver();

    MyServer& server_;
    std::deque<XRpcProc> steps_;
    double last_progress_ = 0;
    bool started_ = false;  // Something has arrived since the last hand-over.
};

}  // namespace koz
