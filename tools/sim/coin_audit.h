#pragma once

#include "sim/referee.h"

namespace koz::sim {

// Holds each stored balance against its start, the day's gift and the score log, and the log against the
// matches played.
class CoinAudit {
public:
    // Checks the gifts, and then gives everybody enough to play with.
    CoinAudit(Party& party, Referee& referee);

    // Once nothing is on its way any more.
    void Check();

private:
    void CheckPlayer(int player);
    void CheckCounts(int player, int fees, int awards);
    int GiftDays(int player);
    void Fail(int player, const QString& what) { referee_.Fail(referee_.Tally.coin_errors, player, what); }

    Party& party_;
    Referee& referee_;
};

}  // namespace koz::sim
