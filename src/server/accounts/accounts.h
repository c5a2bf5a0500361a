#pragma once

#include <atomic>
#include <boost/json/object.hpp>
#include <memory>
#include <string_view>

#include "server/accounts/account_tables.h"
#include "server/accounts/id_token.h"
#include "server/attempt_limits.h"
#include "server/config.h"
#include "server/executor.h"
#include "server/http.h"
#include "server/session_verifier.h"
#include "server/web/responses.h"

namespace koz::server {

// The account service behind POST /accounts/...: sign-in by password or provider token, linking, sessions.
// A request hops between the executors: proofs are checked on `hashing`, tables are touched on `database`.
class Accounts final : public SessionVerifier {
public:
    // Hears of each session that is signed out, on the database executor, by the digest of its token.
    using SessionEnded = std::function<void(const std::string& digest)>;

    // Trusts the providers of `config` and `more_issuers`. Throws `std::exception` for an unusable key file.
    Accounts(const Config& config, const Clock& clock, Executors executors, AccountTables& tables,
             std::vector<TrustedIssuer> more_issuers, SessionEnded on_session_ended = {});

    // `address` is the sender's. Its new accounts and failed attempts are limited; the sign-ins that succeed
    // are not, as many players may share one address.
    void Handle(std::string_view operation, std::string_view body, const std::string& address,
                HttpReply reply);
    void Verify(std::string token, Reply reply) override;

private:
    class Request;
    using Call = std::shared_ptr<Request>;
    using WithIdentity = std::function<void(const Identity&)>;

    // Count against the sender's address. A failure past its allowance is answered as too many requests.
    void CountNewAccount(const Call& call);
    HttpRefusal CountFailure(const std::string& address, const HttpRefusal& refusal);

    void ListProviders(const Call& call);
    void Create(const Call& call);
    void SignIn(const Call& call);
    void SignInWithPassword(const Call& call);
    void Link(const Call& call);
    void DescribeSession(const Call& call);
    void SignOut(const Call& call);

    // `then` runs on the database executor.
    void CheckIdToken(const Call& call, WithIdentity then);
    std::string UserOf(const Call& call) const;
    void StartSession(const Call& call, const std::string& user_id);
    void Describe(const Call& call, const std::string& user_id, const std::string& token) const;

    const Config& config_;
    const Clock& clock_;
    Executors executors_;
    AccountTables& tables_;
    const IdTokenVerifier id_tokens_;
    std::atomic<int> under_way_ = 0;
    const SessionEnded on_session_ended_;
    AttemptLimits by_address_;
    AttemptLimits by_address_and_email_;  // Guesses at one account's password.
};

}  // namespace koz::server
