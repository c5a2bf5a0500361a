#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "session/table_links.h"

namespace koz {

class GameControllerOnline;
class MyServer;

// One step to publish.
struct MyStartRounder {
    Step Proccess = Step::None;
    int Player = kNoSeat;  // The mover's seat, counted from 1; none for a phase.
    QString Key{};         // Where the room keeps the move; empty for a phase.
    QJsonValue Move{};
    bool IsRobot = true;  // Nobody tapped for it.
};

// The turn clock and move publisher of an online table. It runs on network time on every client; when a turn
// runs out they all publish the forced move, and the room keeps the first. A `seat` counts from 0.
class InRoomRoundTimer : public Component, public TurnClock {
public:
    using Component::Component;

    // ---- Publishing. Nothing changes at the table until the room echoes the step. ----

    void SelectCardUser(const MyCard& card);
    void ForceHandCount(int seat, int bid, bool forced);
    void ForceTrumpType(int seat, int trump, bool forced);
    void ChangeCardUser(const Cards& buried, int seat);
    void StartRoundProccess(Step phase) override;

    // ---- The step queue ----

    void MyCustomChanged(const Properties& change, int sequence) override;
    void StartProccess(int sequence, Step phase) override;

    // ---- The clock ----

    // Stops the clock and sets it for the seat's turn. The queue starts it once it has run dry.
    void SetUserQueue(int seat);
    // The seat's player has gone, so the robot need not wait out their time.
    void ShortenTurn(int seat);
    void StopClock() override;
    // Whether the clock is running for this seat.
    bool RunsFor(int seat) const { return Ready && UserRealQueue == seat; }

    int UserRealQueue = kNoSeat;  // The seat to move.
    int UserQueue = 0;            // Its screen position.
    double remainingTime = 0;     // Of the turn or countdown, while the clock runs.
    int ReStartButtonTime = 0;    // Seconds left on the ready button.
    // A move that this client makes for a seat whose time is up, as it goes to the room.
    Event<MyStartRounder> ForcedMove;

protected:
    void Awake() override;
    void Update() override;

private:
    void StartRoundNow(const MyStartRounder& request);
    void MarkMover(const MyStartRounder& request, RoomWrite& write) const;
    void PublishCard(const MyCard& card, bool forced);
    bool AsksForRematch() const;

    float TurnLength(int seat) const;
    void TickCountdown();
    void ClearWayForMove();
    void Expire();
    Routine ForceMove(Step phase, int sequence);

    GameControllerOnline* table_ = nullptr;
    MyServer* server_ = nullptr;
    bool new_random_mode_ = false;
    int cleared_for_ = kNoSequence;  // The step whose move the board last gave way to.
};

}  // namespace koz
