#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/clock.h"

namespace koz::server {

// What a server announces to the others on its database when a session ends, before the digest of its token.
constexpr std::string_view kSessionEndedNotice = "session ended ";

struct SessionCheck {
    std::string user_id{};  // Empty for a token that is unknown, expired or signed out.
    bool failed = false;    // The database could not be asked. The session may well be good.
    Millis expires_at = 0;  // Of a session that is somebody's.
};

// Tells whose session a token is, without blocking the caller.
class SessionVerifier {
public:
    using Reply = std::function<void(SessionCheck)>;

    virtual ~SessionVerifier() = default;

    // Callable from any thread. `reply` runs later, on the database executor, in the order of the calls.
    virtual void Verify(std::string token, Reply reply) = 0;
};

}  // namespace koz::server
