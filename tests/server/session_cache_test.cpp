#include "server/store/session_cache.h"

#include <gtest/gtest.h>

namespace koz::server {
namespace {

// Every signed-in player's frames add to it, so it must not grow without end.
TEST(SessionCacheTest, HoldsNoMoreSessionsThanItsCapacity) {
    SessionCache cache(2);
    const std::string tokens[] = {"first", "second", "third"};
    for (const std::string& token : tokens) cache.Keep(token, {.user_id = "u1", .expires_at = 10});
    EXPECT_TRUE(cache.Find("third", 0));
    EXPECT_LE(std::ranges::count_if(
                  tokens, [&](const std::string& token) { return cache.Find(token, 0).has_value(); }),
              2);
}

}  // namespace
}  // namespace koz::server
