#pragma once

#include <map>
#include <set>

#include "engine/event.h"
#include "online_table/table_snapshot.h"
#include "session/steps.h"
#include "sim/online_run.h"

namespace koz::sim {

// Watches every client of a party, and counts tables that part from each other and players who get stuck.
class Referee : public QObject {
public:
    Referee(Party& party, const OnlineSetup& setup, std::ostream& log);

    // After each glance.
    void Update();
    // Counts a failure in one of the tally's fields.
    void Fail(int& count, int player, const QString& what);
    void Trace(int player, const QString& what) const;

    OnlineTally Tally;
    // Each step that a client applies with the table as it leaves it, and each match that it sees to its
    // result with the table as its last step left it.
    Event<int, XRpcProc> StepSeen;
    Event<int, TableSnapshot> TableSeen;  // Just after the step, while a match runs.
    Event<int, TableSnapshot> ResultSeen;
    // What a return to the lobby with this message lacks for an explanation; empty when it has one.
    std::function<QString(int player, const QString& message)> ExplainReturn;

private:
    // What a client is doing, and how long that may take on a working network.
    struct Situation {
        const char* name = "";
        double limit = 0;
    };
    struct Watch {
        Situation situation{};
        double since = 0;
        bool at_table = false;
        bool in_match = false;
        bool rejoining = false;
        bool chose_to_leave = false;
        qsizetype messages_read = 0;  // When it began to leave.
        TableSnapshot last_table{};
    };

    void OnSceneLoaded(int player);
    void OnReturn(int player);
    void OnApplied(int player, const XRpcProc& step);
    void CountEvents(int player);
    void CheckProgress(int player);
    Situation SituationOf(const OnlinePlayer& player) const;
    Situation WaitingSituation(const MyServer& session) const;

    Party& party_;
    const OnlineSetup setup_;
    std::ostream& log_;
    const server::Millis start_;
    std::vector<Watch> watches_;
    struct Seen {
        TableSnapshot table;
        QString players;  // As the client saw the room.
    };
    std::map<std::pair<QString, int>, Seen> tables_;  // By room and step.
    std::set<std::pair<QString, int>> results_;       // By room and hand.
    double last_result_ = 0;
};

}  // namespace koz::sim
