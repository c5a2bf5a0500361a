#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "server/rate_limit.h"

namespace koz::server {

// Allowances by key, such as an address. An allowance that has been quiet for a minute is full again and
// is forgotten. Safe to use from several threads.
class AttemptLimits {
public:
    AttemptLimits(const Clock& clock, double per_minute) : clock_(clock), per_minute_(per_minute) {}

    bool HasRoom(const std::string& key);
    // Counts an attempt that has happened anyway. Returns whether it had room.
    bool Use(const std::string& key);
    // Counts an attempt only when it has room.
    bool Allow(const std::string& key);

private:
    struct Allowance {
        RateLimit limit;
        Millis used_at;
    };

    // Sweeps out the quiet allowances, then finds or makes the key's, used now. Under `mutex_`.
    Allowance& AllowanceOf(const std::string& key, Millis now);

    const Clock& clock_;
    const double per_minute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Allowance> allowances_;
    Millis swept_at_ = 0;
};

}  // namespace koz::server
