#pragma once

#include <map>

#include "sim/referee.h"

namespace koz {
struct MyStartRounder;
}

namespace koz::sim {

// Works out again each move that a client makes for a seat whose time is up, and holds it against the
// rules and against what every other client made for the same step.
class ForcedMovesWitness : public QObject {
public:
    ForcedMovesWitness(Party& party, Referee& referee);

private:
    void OnSceneLoaded(int player);
    void OnForcedMove(int player, const MyStartRounder& move);

    Party& party_;
    Referee& referee_;
    struct Proposal {
        QJsonValue move;
        QString marks;  // Whether the seat is a robot's and whether it is away, as the client saw it.
    };
    std::map<std::pair<QString, int>, Proposal> moves_;  // By room and step.
};

}  // namespace koz::sim
