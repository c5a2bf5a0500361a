#pragma once

#include <map>

#include "harness/party.h"

namespace koz::sim {

// What one stretch of `koz-sim online` plays: a fresh server and fresh players, all following from the seed.
struct OnlineSetup {
    RoomKind kind;
    int players = 0;
    quint32 seed = 0;
    int matches = 0;
    bool faults = false;
    bool trace = false;

    RandomMode Mode() const { return static_cast<RandomMode>(seed % kModes); }
    static constexpr quint32 kModes = 3;
};

struct OnlineTally {
    int matches = 0;  // Played to their result.
    int diverged = 0;
    int stalled = 0;
    int coin_errors = 0;
    int drops = 0;    // Connections lost at a table.
    int rejoins = 0;  // Those that ended back in the seat.
    int steps = 0;
    int compared = 0;  // Times that a client's table was held against another's.
    double seconds = 0;
    std::map<QString, int> entries;      // Of each kind of coin entry, over all players.
    std::map<QString, int> invitations;  // Accepted, by where and how it went on.
    std::map<QString, int> leaves;       // Agreed to at a price, by the price's tier.

    int Failures() const { return diverged + stalled + coin_errors; }
    OnlineTally& operator+=(const OnlineTally& other);
};

// Plays until the matches are done or a check fails, and writes what failed to `log`.
OnlineTally PlayOnline(const OnlineSetup& setup, std::ostream& log);

}  // namespace koz::sim
