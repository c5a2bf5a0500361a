/*
 * Keeps identities, sessions and spent nonces in three SQL tables. Subjects, tokens and nonces are
 * hashed before they reach a statement, so a lookup hashes what it was given and compares digests.
 * Whether something is new is left to the tables' keys: an insert that meets a conflict changes no
 * row, and the row count tells the caller. Opening a session or spending a nonce first clears the
 * expired rows of its own table.
 */
#include "server/accounts/account_tables.h"

#include "server/accounts/secrets.h"
#include "server/log.h"
#include "server/session_verifier.h"
#include "server/sql/sql.h"

namespace koz::server {

AccountTables::AccountTables(Sql& sql) : sql_(sql) {
    sql_.Setup([this] {
        // The primary key ties an identity to one account, and UNIQUE (user_id, provider) keeps an
        // account to one identity per provider. `Add` relies on both.
        sql_.Execute(
            "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, subject_digest TEXT NOT NULL,"
            " user_id TEXT NOT NULL, password_hash TEXT,"
            " PRIMARY KEY (provider, subject_digest), UNIQUE (user_id, provider))");
        sql_.Execute(
            "CREATE TABLE IF NOT EXISTS sessions (token_digest TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
            " expires_at BIGINT NOT NULL)");
        sql_.Execute("CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions (expires_at)");
        sql_.Execute(
            "CREATE TABLE IF NOT EXISTS spent_nonces (digest TEXT PRIMARY KEY, expires_at BIGINT NOT NULL)");
        sql_.Execute("CREATE INDEX IF NOT EXISTS spent_nonces_by_expiry ON spent_nonces (expires_at)");
    });
}

std::optional<AccountTables::Login> AccountTables::Find(const Identity& identity) const {
    const auto rows = sql_.Query<2>(
        "SELECT user_id, password_hash FROM identities WHERE provider = ? AND subject_digest = ?",
        {identity.provider, Sha256(identity.subject)});
    if (rows.empty()) return std::nullopt;
    const auto& [user_id, password_hash] = rows.front();
    return Login{user_id, password_hash};
}

bool AccountTables::Add(const Identity& identity, const Login& login) {
    // A count of 0 stands for either conflict. A caller that must tell them apart looks the
    // identity up afterwards, as `Accounts::Link` does.
    return sql_.Execute("INSERT INTO identities VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING",
                        {identity.provider, Sha256(identity.subject), login.user_id, login.password_hash}) ==
           1;
}

bool AccountTables::IsLinked(std::string_view user_id, std::string_view provider,
                             std::string_view subject) const {
    const auto login = Find({std::string(provider), std::string(subject)});
    // An identity that exists but belongs to another account gives false too.
    return login && login->user_id == user_id;
}

std::vector<std::string> AccountTables::ProvidersOf(std::string_view user_id) const {
    std::vector<std::string> providers;
    for (const auto& [provider] :
         sql_.Query<1>("SELECT provider FROM identities WHERE user_id = ? ORDER BY provider", {user_id})) {
        providers.push_back(provider);
    }
    return providers;
}

std::string AccountTables::OpenSession(std::string_view user_id, Millis now, Millis lifetime) {
    const std::string token = RandomToken();
    sql_.Write([&] {
        // A session is over at the very moment `expires_at`: opened at 1000 for 500, it counts at
        // 1499 and not at 1500. The `expires_at > ?` of the lookups draws the same line, so a row
        // not yet cleared is never taken for a live session.
        sql_.Execute("DELETE FROM sessions WHERE expires_at <= ?", {now});
        sql_.Execute("INSERT INTO sessions VALUES (?, ?, ?)", {Sha256(token), user_id, now + lifetime});
    });
    // Only the digest was stored, so this is the one time the token can be handed out.
    return token;
}

std::optional<std::string> AccountTables::UserOfSession(std::string_view token, Millis now) const {
    return sql_.QueryValue("SELECT user_id FROM sessions WHERE token_digest = ? AND expires_at > ?",
                           {Sha256(token), now});
}

SessionCheck AccountTables::CheckSession(std::string_view token, Millis now) const {
    if (token.empty()) return {};
    try {
        const auto rows = sql_.Query<2>(
            "SELECT user_id, expires_at FROM sessions WHERE token_digest = ? AND expires_at > ?",
            {Sha256(token), now});
        if (rows.empty()) return {};
        // The query hands back its columns as text, hence the conversion.
        return {.user_id = rows.front()[0], .expires_at = std::stoll(rows.front()[1])};
    } catch (const SqlError& error) {
        LogFailure("a session check", error);
        return {.failed = true};
    }
}

std::string AccountTables::CloseSession(std::string_view token) {
    const std::string digest = Sha256(token);
    sql_.Write([&] {
        // An unknown token deletes nothing and is still announced, so closing a session twice does
        // no harm.
        sql_.Execute("DELETE FROM sessions WHERE token_digest = ?", {digest});
        sql_.Announce(std::string(kSessionEndedNotice) + digest);
    });
    return digest;
}

bool AccountTables::SpendNonce(std::string_view provider, std::string_view nonce, Millis expires_at,
                               Millis now) {
    bool spent = false;
    sql_.Write([&] {
        // A nonce may be forgotten at `expires_at` because `IdTokenVerifier::Verify` has set that
        // to the moment from which it refuses the token itself.
        sql_.Execute("DELETE FROM spent_nonces WHERE expires_at <= ?", {now});
        // The insert is itself the test, so of two requests with the same nonce only one can see a
        // count of 1. The provider is part of the digest, which keeps equal nonces of two
        // providers apart.
        spent = sql_.Execute("INSERT INTO spent_nonces VALUES (?, ?) ON CONFLICT DO NOTHING",
                             {Sha256(std::string(provider) + ' ' + std::string(nonce)), expires_at}) == 1;
    });
    return spent;
}

std::string NewUserId(std::string_view seed, const Identity& identity) {
    constexpr std::size_t kDigits = 27;
    // Both sources give 64 hex digits, of which 27 are kept; with the leading letter an id has 28
    // characters.
    const std::string digits =
        seed.empty() ? RandomToken()
                     : Sha256(std::string(seed) + ' ' + identity.provider + ' ' + identity.subject);
    // The game takes an id of nothing but decimal digits for a Facebook id.
    return 'u' + digits.substr(0, kDigits);
}

}  // namespace koz::server
