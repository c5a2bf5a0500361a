/*
 * Keeps one rate limit for each key in a map under one mutex. Asking for room leaves the map as it
 * is, while counting an attempt goes through AllowanceOf, which finds or makes the entry.
 */
#include "server/attempt_limits.h"

namespace koz::server {
namespace {

constexpr Millis kMinute = 60 * kSecond;

}  // namespace

bool AttemptLimits::HasRoom(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Millis now = clock_.Now();
    const auto found = allowances_.find(key);
    // An unknown key has used nothing yet.
    return found == allowances_.end() || found->second.limit.HasRoom(now);
}

bool AttemptLimits::Use(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Millis now = clock_.Now();
    RateLimit& limit = AllowanceOf(key, now).limit;
    const bool had_room = limit.HasRoom(now);
    limit.Use(now);
    return had_room;
}

bool AttemptLimits::Allow(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const Millis now = clock_.Now();
    return AllowanceOf(key, now).limit.Allow(now);
}

AttemptLimits::Allowance& AttemptLimits::AllowanceOf(const std::string& key, Millis now) {
    if (now - swept_at_ >= kMinute) {
        swept_at_ = now;
        std::erase_if(allowances_,
                      [now](const auto& entry) { return now - entry.second.used_at >= kMinute; });
    }
    // At 120 a minute this is 2 a second with a burst of 120. An entry that exists keeps its own
    // limit, as try_emplace then ignores this one.
    const Allowance fresh{RateLimit(per_minute_ * kSecond / kMinute, per_minute_), now};
    Allowance& allowance = allowances_.try_emplace(key, fresh).first->second;
    allowance.used_at = now;
    return allowance;
}

}  // namespace koz::server
