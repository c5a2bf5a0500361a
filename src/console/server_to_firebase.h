#pragma once

#include <set>

#include "engine/component.h"

namespace koz {

class MyFireBaseAction;
class StatusBoard;
struct Operation;
struct RankingWalk;

// The maintenance console. It admits the administrator only, and runs the operation that the buttons choose.
// The gate merely spares others the screen: the server decides what an account may do.
// Leaving the scene stops the jobs.
class ServerToFirebase : public Component {
public:
    ServerToFirebase(Object& object, MyFireBaseAction& gateway, StatusBoard& board, RankingWalk& walk);

    // Makes the start button run this operation; with an unknown name it runs nothing.
    void SetStartButtonProcc(const QString& name);
    // What the start button does. An operation that is running is not started again.
    void StartChosen();
    bool IsBusy() const { return !running_.empty(); }

private:
    void Start() override;
    void Update() override;

    bool IsAdministrator() const;
    void AddButtons();
    void SetAdverts(bool shown) const;
    void Leave();
    Routine Run(const Operation& operation);

    MyFireBaseAction& gateway_;
    StatusBoard& board_;
    RankingWalk& walk_;
    const Operation* chosen_ = nullptr;
    std::set<const Operation*> running_;
};

}  // namespace koz
