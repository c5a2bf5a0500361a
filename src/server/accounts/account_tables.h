#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/clock.h"
#include "server/session_verifier.h"

namespace koz::server {

class Sql;

namespace provider {
constexpr std::string_view kPassword = "password";
constexpr std::string_view kFacebook = "facebook.com";
constexpr std::string_view kGoogle = "google.com";
constexpr std::string_view kApple = "apple.com";
}  // namespace provider

// One way into an account: an e-mail address, or a person's id at a provider.
struct Identity {
    std::string provider;
    std::string subject;
};

// Accounts and sessions in SQL, for the database executor. An account is the set of its identities.
// Subjects and tokens are kept as digests only; a guest's address would give away the password.
class AccountTables {
public:
    struct Login {
        std::string user_id;
        std::string password_hash;
    };

    explicit AccountTables(Sql& sql);

    std::optional<Login> Find(const Identity& identity) const;
    // False when the identity is taken, or the account already has one of that provider.
    bool Add(const Identity& identity, const Login& login);
    bool IsLinked(std::string_view user_id, std::string_view provider, std::string_view subject) const;
    std::vector<std::string> ProvidersOf(std::string_view user_id) const;

    // Returns the new session's token.
    std::string OpenSession(std::string_view user_id, Millis now, Millis lifetime);
    std::optional<std::string> UserOfSession(std::string_view token, Millis now) const;
    // Returns the digest of the token, which it also announces to the other servers.
    std::string CloseSession(std::string_view token);
    // The same for a store's request, where a failure is an answer too. No token is nobody's session.
    SessionCheck CheckSession(std::string_view token, Millis now) const;

    // False when the nonce has been spent already. It is kept until the token that carries it expires.
    bool SpendNonce(std::string_view provider, std::string_view nonce, Millis expires_at, Millis now);

private:
    Sql& sql_;
};

// Random when `seed` is empty; otherwise the same for the same seed and identity.
std::string NewUserId(std::string_view seed, const Identity& identity);

}  // namespace koz::server
