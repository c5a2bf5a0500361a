#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/database.h"

namespace koz {

// A range of negated balances, both ends included. Its width is a share of its distance from zero.
struct RankingWindow {
    static RankingWindow At(qint64 start);

    qint64 start;
    qint64 end;
    int percent;
    int split;
};

// The windows from one position up to the next that may hold records, and that one's records.
struct WindowsAhead {
    std::vector<RankingWindow> empty;  // In order. The walk ends at the first of them above zero.
    bool empty_exists = false;         // Their query found a node, though no records in it.
    // Unset when the walk ends among the empty ones. On a failed look, the first window that was not seen.
    std::optional<RankingWindow> window;
    Result<Snapshot> users;
};

// Keeps reading the windows in order from `start`, some way ahead of the one being ranked, until the walk
// ends or a read fails. Nothing arrives once `owner` is gone.
class WindowReader {
public:
    WindowReader(Database& database, const QObject* owner, qint64 start);

    bool HasNext() const { return !state_->reads.empty() && state_->reads.front().IsCompleted(); }
    const WindowsAhead& Next() const { return state_->reads.front().GetResult().value; }
    WindowsAhead TakeNext();

private:
    struct State {
        Database& database;
        const QObject* owner;
        qint64 next_start;                       // Of the window after the last one asked for.
        std::deque<Task<WindowsAhead>> reads{};  // In the order of the windows.
        bool looking = false;                    // Where the next window starts is not known yet.
        bool follows = false;                    // The last window read had records.
        bool crowded = false;
        bool ended = false;
    };
    static void Fill(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;  // Shared with the reads under way, which may outlast the reader.
};

}  // namespace koz
