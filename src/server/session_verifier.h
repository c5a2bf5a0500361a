#pragma once

#include <functional>
#include <optional>
#include <string>

namespace koz::server {

// Tells whose session a token is, without blocking the caller.
class SessionVerifier {
public:
    // The account's user id, or nothing for a token that is unknown, expired or signed out.
    using Reply = std::function<void(std::optional<std::string> user_id)>;

    virtual ~SessionVerifier() = default;

    // Callable from any thread. `reply` runs later, on the database executor, in the order of the calls.
    virtual void Verify(std::string token, Reply reply) = 0;
};

}  // namespace koz::server
