#pragma once

#include <map>

#include "sim/referee.h"

namespace koz::sim {

// Holds each return to the lobby against what went wrong for the player, and sees that a short cut in a
// match ends in the same seat with the same cards.
class RejoinWitness : public QObject {
public:
    RejoinWitness(Party& party, Referee& referee);

    // After each glance.
    void Update();
    // Told by the simulated people.
    void OnCut(int player, double seconds);
    // It does not look at the screen until then.
    void OnMishap(int player, double until);

private:
    // A cut that began in a match, while the player held a seat.
    struct Cut {
        double ends = 0;
        QString room;
        int seat = 0;
        int deal = 0;  // The step that dealt the hand.
        Cards hand;
        int last_step = 0;  // That the player had applied when it began.
    };
    struct Person {
        std::optional<Cut> cut;
        double trouble_ends = -1e9;  // Of the last cut, idle spell or late tap.
        bool troubled = false;       // Cut off, idle or late at this table.
        qint64 entry = 0;            // What the table's next match costs.
        int last_step = 0;           // Applied at this table.
        int last_deal = 0;
    };

    void OnSceneLoaded(int player);
    void Record(int player, const XRpcProc& step);
    void CheckBack(int player);
    QString Unexplained(int player, const QString& message);
    QString ShortCutUnexplained(int player, const Cut& cut, int code);
    int StepsSince(const QString& room, int step, Step code) const;

    Party& party_;
    Referee& referee_;
    std::vector<Person> people_;
    std::map<QString, std::map<int, Step>> steps_;  // Each room's steps, as first applied anywhere.
};

}  // namespace koz::sim
