#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace koz::server {

class Sql;

// Copies an SQLite file's log into the database on a thread and a connection of its own, as often as it is
// asked, so that the writer need not. A passive copy takes only what no reader still needs, durably: the
// database is synced before the log may be written over.
class Checkpoints {
public:
    // In pages of the log.
    struct Limits {
        int pages_per_copy = 4096;
        int max_pages = 65536;
    };

    Checkpoints(const std::string& location, Limits limits);
    ~Checkpoints();

    // From any thread: copies the log soon. Never waits.
    void Ask();
    // How many copies have been made.
    int Made() const;
    const Limits limits;

private:
    void Run();

    std::unique_ptr<Sql> sql_;  // For the thread only.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false;
    bool stopping_ = false;
    int made_ = 0;
    std::thread thread_;
};

}  // namespace koz::server
