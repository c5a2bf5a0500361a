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

// Reads from `start` on while the caller works. Far from zero most windows are empty, so one look over many
// of them finds the next records in one round trip; that window is then read whole. Nothing arrives once
// `owner` is gone.
Task<WindowsAhead> LookAhead(Database& database, const QObject* owner, qint64 start);

// Keeps reading the windows in order from `start`, some way ahead of the one being ranked, until the walk
// ends or a read fails.
class WindowReader {
public:
    WindowReader(Database& database, const QObject* owner, qint64 start);

    bool HasNext() const { return !state_->ready.empty(); }
    const WindowsAhead& Next() const { return state_->ready.front(); }
    WindowsAhead TakeNext();

private:
    struct State {
        Database& database;
        const QObject* owner;
        std::deque<WindowsAhead> ready{};
        qsizetype users = 0;  // In `ready`.
        std::optional<qint64> paused_at{};
    };
    static void Read(std::shared_ptr<State> state, qint64 start);
    static bool IsFull(const State& state);

    std::shared_ptr<State> state_;  // Shared with the reads under way, which may outlast the reader.
};

}  // namespace koz
