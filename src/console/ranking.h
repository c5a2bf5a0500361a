#pragma once

#include <QStringList>

#include "console/ranking_windows.h"
#include "engine/routine.h"

namespace koz {

class Job;

// How far the ranking rebuild has come. It lasts as long as the game runs, so a stopped rebuild goes on at
// its window, and a finished one is not repeated.
struct RankingWalk {
    qint64 orderval = -487'500'000'000;  // The negated balance at which the next window starts.
    qint64 CountUsers = 1;               // The next rank.
    QStringList leaders;                 // The user ids of the places that the lobby lists.
};

// Numbers the accounts from the richest down, window by window, and then publishes the top list.
Routine SetAllRank(Job& job);

}  // namespace koz
