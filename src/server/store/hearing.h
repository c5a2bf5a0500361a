#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "server/sql/sql.h"

namespace koz::server {

// The announcements that one connection of a server hears, passed on to the server's other connections: each
// connection that listens costs the database work at every commit of every server. Lane 0 listens, the
// others are numbered from 1.
class Hearing {
public:
    // `wake` tells lane 1, 2, ... from another thread that something has been passed on to it.
    explicit Hearing(std::vector<std::function<void()>> wake);

    // On lane 0's thread, with what its connection has heard.
    void Pass(const std::optional<std::vector<Announcement>>& heard);
    // On that lane's thread: what has been passed on to it since the last call, and nothing at all when some
    // of it may be missing.
    std::optional<std::vector<Announcement>> Take(std::size_t lane);

private:
    struct Inbox {
        std::vector<Announcement> heard;
        bool incomplete = true;
    };

    const std::vector<std::function<void()>> wake_;
    std::mutex mutex_;
    std::vector<Inbox> inboxes_;
};

}  // namespace koz::server
