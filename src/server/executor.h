#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace koz::server {

// Somewhere to run work. `Post` may be called from any thread and never runs the job before it returns.
class Executor {
public:
    using Job = std::function<void()>;

    virtual ~Executor() = default;
    virtual void Post(Job job) = 0;
};

struct Executors {
    Executor& network;   // One thread: connections and rooms. Nothing here may block.
    Executor& database;  // One thread, jobs in order: everything that touches SQL.
    Executor& hashing;   // Several threads: password hashes.
    // One thread each, jobs in order: more of the store, each lane on a connection of its own to PostgreSQL.
    std::vector<Executor*> store_lanes{};
    // One thread, jobs in order: on SQLite, the store's reads beside the database executor's writes.
    Executor* store_reader = nullptr;
};

// Stands in for all threads where a run must be repeatable: jobs wait until `Drain` runs them in order.
class ManualExecutor final : public Executor {
public:
    void Post(Job job) override { jobs_.push_back(std::move(job)); }

    void Drain() {
        while (RunNext()) {
        }
    }
    // Returns whether there was a job to run.
    bool RunNext() {
        if (jobs_.empty()) return false;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        job();
        return true;
    }

    Executors ForEverything(std::size_t store_lanes = 1) {
        return {*this, *this, *this, std::vector<Executor*>(store_lanes - 1, this)};
    }

private:
    std::deque<Job> jobs_;
};

}  // namespace koz::server
