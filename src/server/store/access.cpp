/*
 * Lays a pending write over stored values so that rules can see its outcome, and counts reports
 * per sender and clock minute.
 */
#include "server/store/access.h"

#include "server/store/json_nodes.h"

namespace koz::server {

bool ReportAllowance::Take(const Actor& actor, Millis now) {
    constexpr Millis kMinute = 60 * kSecond;
    if (now / kMinute != minute_) taken_.clear();
    minute_ = now / kMinute;
    return ++taken_[actor.user_id.empty() ? actor.address : actor.user_id] <= kPerMinute;
}

boost::json::value Access::Overlay(const Path& path, boost::json::value value) const {
    for (const auto& [changed, written] : changes) {
        // No change lies inside another, so one at or above the path settles the whole value.
        if (IsWithin(path, changed)) return NodeAt(written, std::span(path).subspan(changed.size()));
        if (IsWithin(changed, path)) PlaceNode(value, std::span(changed).subspan(path.size()), written);
    }
    return value;
}

}  // namespace koz::server
