#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "server/session_verifier.h"

namespace koz::server {

// The sessions that a lane has lately found in SQL, so that a frame needs no lookup of its own. A session
// leaves when its end is heard of, here or from another server, and when it expires. For one thread.
class SessionCache {
public:
    static constexpr std::size_t kCapacity = 1 << 14;  // About 5 MB.

    explicit SessionCache(std::size_t capacity = kCapacity) : capacity_(capacity) {}

    // The session of `token`, if it is known to last beyond `now`.
    std::optional<SessionCheck> Find(const std::string& token, Millis now);
    // Keeps what a lookup has found, unless it is nobody's session or the lookup failed.
    void Keep(const std::string& token, const SessionCheck& check);
    // The session of the token with this digest has ended.
    void Forget(const std::string& digest);
    // Some session may have ended unheard of.
    void Clear();

private:
    struct Entry {
        SessionCheck check;
        std::string digest;
    };

    const std::size_t capacity_;
    std::unordered_map<std::string, Entry> by_token_;
    std::unordered_map<std::string, std::string> tokens_;  // By digest.
};

}  // namespace koz::server
