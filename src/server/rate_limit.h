#pragma once

#include <algorithm>

#include "server/clock.h"

namespace koz::server {

// A token bucket: allows `burst` uses at once and `per_second` in the long run.
class RateLimit {
public:
    RateLimit(double per_second, double burst) : per_second_(per_second), burst_(burst), tokens_(burst) {}

    // `amount` uses at once, such as bytes.
    bool Allow(Millis now, double amount = 1) {
        if (!HasRoom(now, amount)) return false;
        tokens_ -= amount;
        return true;
    }

    // Whether a use would be allowed now.
    bool HasRoom(Millis now, double amount = 1) {
        tokens_ = std::min(burst_, tokens_ + per_second_ * static_cast<double>(now - refilled_at_) / kSecond);
        refilled_at_ = now;
        return tokens_ >= amount;
    }

    // Counts a use that has happened anyway.
    void Use(Millis now) {
        HasRoom(now);
        tokens_ = std::max(0.0, tokens_ - 1);
    }

private:
    double per_second_;
    double burst_;
    double tokens_;
    Millis refilled_at_ = 0;
};

}  // namespace koz::server
