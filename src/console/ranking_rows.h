#pragma once

#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/database.h"

namespace koz {

// What a group of user records gives the ranking.
struct RankingRows {
    // The ranking rows of the accounts, in the order of their keys: rows sent in that order lie together in
    // the server's storage, so that an update touches few pages.
    std::vector<EncodedUpdate> updates;
    qint64 ranked = 0;
    QStringList leaders;                // The user ids of the places that the lobby lists, by rank.
    std::vector<Snapshot> guests;       // In the order of the walk, as are the next.
    std::vector<Snapshot> passed_over;  // Records that cannot be ranked.
};

// The rows of the records in `windows` (the results of window reads, in the order of the walk), numbered from
// `first_rank`.
RankingRows MakeRankingRows(std::vector<Snapshot> windows, qint64 first_rank);

// The same, made aside: a group of thousands of accounts would cost the game's frames tens of milliseconds.
// Each record is let go there once seen, so that no frame frees them either.
class RankingRowsInMaking {
public:
    RankingRowsInMaking(Engine& engine, std::vector<Snapshot> windows, qint64 first_rank);

    bool IsReady() const { return state_->ready.load(std::memory_order_acquire); }
    // Once ready.
    RankingRows Take() { return std::move(state_->rows); }

private:
    struct State {
        std::vector<Snapshot> windows;
        qint64 first_rank;
        RankingRows rows{};
        std::atomic<bool> ready = false;
    };
    std::shared_ptr<State> state_;  // Shared with the worker, which may outlast the rebuild.
};

}  // namespace koz
