#pragma once

#include <functional>
#include <string>

namespace koz::server {

struct SessionCheck {
    std::string user_id{};  // Empty for a token that is unknown, expired or signed out.
    bool failed = false;    // The database could not be asked. The session may well be good.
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
