/*
 * A background thread sleeps until a flag set under the mutex wakes it, then copies with the mutex
 * released, so that callers hold it only briefly.
 */
#include "server/sql/checkpoints.h"

#include "server/log.h"
#include "server/sql/sql.h"

namespace koz::server {

Checkpoints::Checkpoints(const std::string& location, Limits limits)
    : limits(limits), sql_(std::make_unique<Sql>(location)), thread_([this] { Run(); }) {}

Checkpoints::~Checkpoints() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Checkpoints::Ask() {
    {
        const std::lock_guard lock(mutex_);
        asked_ = true;
    }
    wake_.notify_one();
}

int Checkpoints::Made() const {
    const std::lock_guard lock(mutex_);
    return made_;
}

void Checkpoints::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return asked_ || stopping_; });
        // Stopping wins over a pending request, which is dropped.
        if (stopping_) return;
        // Cleared before the copy, so a request made during it starts another round; several made
        // before it share one.
        asked_ = false;
        lock.unlock();
        try {
            sql_->Query<3>("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const SqlError& error) {
            LogFailure("copying the database's log", error);
        }
        lock.lock();
        ++made_;
    }
}

}  // namespace koz::server
