/*
 * Turns each account request into a chain of short steps on the database and hashing executors.
 * `Handle` picks the operation and wraps the request in a shared `Request`, which each queued step
 * keeps alive and which turns a thrown refusal into the reply. Password and token sign-ins both
 * end in `StartSession`, and `Describe` writes the answer they share with linking and session
 * queries. Two limits guard the way: one per sender address for failures and new accounts, one per
 * address and e-mail for wrong passwords.
 */
#include "server/accounts/accounts.h"

#include <algorithm>
#include <boost/algorithm/string/case_conv.hpp>
#include <boost/json/value_from.hpp>
#include <fstream>
#include <sstream>

#include "server/accounts/secrets.h"
#include "server/frame.h"
#include "server/log.h"
#include "server/sql/sql.h"
#include "server/web/responses.h"

namespace koz::server {
namespace {

namespace json = boost::json;

constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMinPasswordBytes = 8;
// Compared with the number of living `Request` objects, which includes those waiting in an
// executor's queue.
constexpr int kMaxUnderWay = 2000;
constexpr Millis kDay = 24 * 60 * 60 * kSecond;
constexpr double kGuessesPerMinute = 10;

constexpr HttpRefusal kInvalidEmail{http_status::kBadRequest, "invalid-email",
                                    "That is not an e-mail address."};
constexpr HttpRefusal kWeakPassword{http_status::kBadRequest, "weak-password",
                                    "A password needs 8 characters."};
constexpr HttpRefusal kInvalidCredential{http_status::kUnauthorized, "invalid-credential",
                                         "The credential is not valid."};
constexpr HttpRefusal kNotSignedIn{http_status::kUnauthorized, "not-signed-in", "The session has ended."};
constexpr HttpRefusal kEmailInUse{http_status::kForbidden, "email-in-use",
                                  "This e-mail address has an account."};
constexpr HttpRefusal kCredentialInUse{http_status::kForbidden, "credential-in-use",
                                       "The credential belongs to another account."};
constexpr HttpRefusal kProviderLinked{http_status::kForbidden, "provider-already-linked",
                                      "The account is linked to this provider already."};

std::vector<TrustedIssuer> WithConfigured(std::vector<TrustedIssuer> issuers, const Config& config) {
    for (const auto& [id, settings] :
         {std::pair(provider::kFacebook, config.facebook), std::pair(provider::kGoogle, config.google),
          std::pair(provider::kApple, config.apple)}) {
        // A provider without a key file is left out, so its tokens find no key and are refused.
        if (settings.keys.empty()) continue;
        std::ifstream file(settings.keys);
        // Thrown while `Accounts` is being constructed, so a wrong path shows at the start and not
        // at the first sign-in.
        if (!file) throw std::runtime_error("cannot read the key file " + settings.keys);
        std::ostringstream keys;
        keys << file.rdbuf();
        issuers.push_back({std::string(id), settings.issuer, settings.audience, keys.str()});
    }
    return issuers;
}

}  // namespace

// One request on its way through the executors. A step ends it by answering, or by throwing a `HttpRefusal`.
class Accounts::Request : public std::enable_shared_from_this<Request> {
public:
    Request(json::object body, std::string address, HttpReply reply, Accounts& accounts)
        : body_(std::move(body)),
          address_(std::move(address)),
          reply_(std::move(reply)),
          accounts_(accounts) {
        // The count follows the object's lifetime: it falls when the last step lets go of the
        // request, whether that step answered, threw or merely queued nothing more.
        ++accounts_.under_way_;
    }
    ~Request() { --accounts_.under_way_; }

    // A missing field reads as empty text, so the steps need no separate case for it.
    std::string Text(std::string_view key) const { return std::string(TextField(body_, key).value_or("")); }
    const std::string& Address() const { return address_; }

    Identity Email() const {
        const std::string email = boost::to_lower_copy(Text("email"), std::locale::classic());
        const std::size_t at = email.find('@');
        // Only asks for something on both sides of the first '@': "a@b" passes, while "@b" and
        // "a@" do not.
        if (at == 0 || at == std::string::npos || at + 1 == email.size() || email.size() > kMaxEmailBytes) {
            throw kInvalidEmail;
        }
        return {std::string(provider::kPassword), email};
    }

    void Answer(const json::object& answer) const { reply_(JsonResponse(answer)); }

    // Wraps every step, the first one included, so that an operation may throw from any depth and
    // the sender still gets a reply.
    void Run(const Executor::Job& step) const {
        try {
            step();
        } catch (const HttpRefusal& refusal) {
            // `CountFailure` may swap the refusal for "too many requests", so what was thrown is
            // not always what is sent.
            reply_(accounts_.CountFailure(address_, refusal).Response());
        } catch (const std::exception& error) {
            LogFailure("an account request", error);
            // A fault on the server's side is logged and is not counted against the sender.
            reply_(kUnavailable.Response());
        }
    }

    void On(Executor& executor, Executor::Job step) {
        // `self` keeps the request, and with it the reply, alive until the step has run. `Run` is
        // needed again here because the step starts with a fresh call stack, outside the `try` of
        // the step that posted it.
        executor.Post([self = shared_from_this(), step = std::move(step)] { self->Run(step); });
    }

private:
    const json::object body_;
    const std::string address_;
    HttpReply reply_;
    Accounts& accounts_;
};

// `config` and `clock` are held by reference, as are the tables, so all three must outlive this
// object.
Accounts::Accounts(const Config& config, const Clock& clock, Executors executors, AccountTables& tables,
                   std::vector<TrustedIssuer> more_issuers, SessionEnded on_session_ended)
    : config_(config),
      clock_(clock),
      executors_(executors),
      tables_(tables),
      id_tokens_(WithConfigured(std::move(more_issuers), config)),
      on_session_ended_(std::move(on_session_ended)),
      by_address_(clock, config.requests_per_minute),
      by_address_and_email_(clock, kGuessesPerMinute) {}

void Accounts::Handle(std::string_view operation, std::string_view body, const std::string& address,
                      HttpReply reply) {
    using Operation = std::pair<std::string_view, void (Accounts::*)(const Call&)>;
    static constexpr Operation kOperations[] = {
        {"providers", &Accounts::ListProviders}, {"create", &Accounts::Create},
        {"sign-in", &Accounts::SignIn},          {"link", &Accounts::Link},
        {"session", &Accounts::DescribeSession}, {"sign-out", &Accounts::SignOut},
    };
    const Operation* found = std::ranges::find(kOperations, operation, &Operation::first);
    if (found == std::end(kOperations)) return reply(CountFailure(address, kNotFound).Response());
    // Tested before the body is decoded, so that a busy server spends little on what it turns
    // away. This refusal is not counted against the address.
    if (under_way_ >= kMaxUnderWay) return reply(kTooManyRequests.Response());
    auto fields = DecodeFrame(body, kMaxBodyBytes);
    if (!fields) return reply(CountFailure(address, kBadRequest).Response());
    const auto call = std::make_shared<Request>(std::move(*fields), address, std::move(reply), *this);
    // The first step runs on the caller's thread. `Create` and `SignInWithPassword` make their
    // cheap checks there, before anything is queued.
    call->Run([&] { (this->*found->second)(call); });
}

// A session that has ended is no guess: every game that comes back after a while finds one.
HttpRefusal Accounts::CountFailure(const std::string& address, const HttpRefusal& refusal) {
    // Passes on without counting what says nothing about a guess: server errors, an ended session,
    // and a refusal that came from a limit already.
    if (refusal.status >= http_status::kInternalError || refusal.code == kTooManyRequests.code ||
        refusal.code == kNotSignedIn.code) {
        return refusal;
    }
    // The failure is counted first; once the allowance is used up, the sender no longer learns the
    // real reason.
    return by_address_.Use(address) ? refusal : kTooManyRequests;
}

void Accounts::CountNewAccount(const Call& call) {
    if (!by_address_.Allow(call->Address())) throw kTooManyRequests;
}

void Accounts::Verify(std::string token, Reply reply) {
    // Takes the token by value since the job runs after this call has returned. No `Request` is
    // made, so these checks count neither as requests under way nor against an address. A database
    // error arrives as `failed` in the result.
    executors_.database.Post([this, token = std::move(token), reply = std::move(reply)] {
        reply(tables_.CheckSession(token, clock_.Now()));
    });
}

void Accounts::ListProviders(const Call& call) {
    call->On(executors_.database, [this, call] {
        const auto login = tables_.Find(call->Email());
        // An address without an account gets an empty list, not a refusal.
        const auto providers = login ? tables_.ProvidersOf(login->user_id) : std::vector<std::string>();
        call->Answer({{"providers", json::value_from(providers)}});
    });
}

void Accounts::Create(const Call& call) {
    const Identity identity = call->Email();
    if (call->Text("password").size() < kMinPasswordBytes) throw kWeakPassword;
    // Comes after the checks of the input and before the costly hash, so a sender past the
    // allowance causes no hashing.
    CountNewAccount(call);
    call->On(executors_.hashing, [this, call, identity] {
        const AccountTables::Login login{
            NewUserId(config_.user_id_seed, identity),
            HashPassword(call->Text("password"), {config_.hash_kb, config_.hash_passes})};
        call->On(executors_.database, [this, call, identity, login] {
            // Whether the address is free is decided only here. Two requests for one address may
            // both hash a password, but the second insert fails and its sender is told that the
            // address is in use.
            if (!tables_.Add(identity, login)) throw kEmailInUse;
            StartSession(call, login.user_id);
        });
    });
}

void Accounts::SignIn(const Call& call) {
    if (call->Text("provider") == provider::kPassword) return SignInWithPassword(call);
    CheckIdToken(call, [this, call](const Identity& identity) {
        // Should another server add it first, its account is the one found.
        if (!tables_.Find(identity)) {
            // Only an identity seen for the first time uses the allowance; a returning player
            // passes freely.
            CountNewAccount(call);
            // The result is ignored on purpose, as the lookup below finds the account whoever
            // added it. The empty hash marks an identity that has no password.
            tables_.Add(identity, {NewUserId(config_.user_id_seed, identity), ""});
        }
        StartSession(call, tables_.Find(identity).value().user_id);
    });
}

void Accounts::SignInWithPassword(const Call& call) {
    // The address as `Email` normalizes it is part of the key, so changing its case gives no new
    // allowance.
    const std::string guesses = call->Address() + ' ' + call->Email().subject;
    // Only looks whether there is room. The allowance is used further down, after a wrong
    // password, so correct sign-ins cost nothing.
    if (!by_address_and_email_.HasRoom(guesses)) throw kTooManyRequests;
    call->On(executors_.database, [this, call, guesses] {
        const auto login = tables_.Find(call->Email());
        // The same refusal as for a wrong password, so the answer does not tell which of the two
        // was wrong.
        if (!login) throw kInvalidCredential;
        call->On(executors_.hashing, [this, call, login, guesses] {
            if (!PasswordMatches(login->password_hash, call->Text("password"))) {
                // A wrong password is counted twice: here for this address and e-mail, and in
                // `CountFailure` for the sender as a whole.
                by_address_and_email_.Use(guesses);
                throw kInvalidCredential;
            }
            // Goes back to the database executor, where the tables have to be used.
            call->On(executors_.database, [this, call, login] { StartSession(call, login->user_id); });
        });
    });
}

void Accounts::Link(const Call& call) {
    CheckIdToken(call, [this, call](const Identity& identity) {
        const std::string user_id = UserOf(call);
        // A failed insert has two possible causes. If nobody holds the identity, the account has
        // another one of this provider; if somebody does, it matters who.
        if (!tables_.Add(identity, {user_id, ""})) {
            const auto holder = tables_.Find(identity);
            if (!holder) throw kProviderLinked;
            // The own account as holder means that the answer to an earlier try was lost.
            if (holder->user_id != user_id) throw kCredentialInUse;
        }
        Describe(call, user_id, call->Text("token"));
    });
}

void Accounts::DescribeSession(const Call& call) {
    // The token is echoed so that the answer has the same form as that of a sign-in.
    call->On(executors_.database, [this, call] { Describe(call, UserOf(call), call->Text("token")); });
}

void Accounts::SignOut(const Call& call) {
    call->On(executors_.database, [this, call] {
        // The session is not looked up first: signing out with a token that has ended already
        // succeeds as well.
        const std::string digest = tables_.CloseSession(call->Text("token"));
        if (on_session_ended_) on_session_ended_(digest);
        call->Answer({});
    });
}

void Accounts::CheckIdToken(const Call& call, WithIdentity then) {
    // The signature check is slow work and runs on `hashing`; the nonce needs a table and so runs
    // on `database`, in the same step as `then`. A refusal thrown by `then` is caught by that
    // step's `Run`.
    call->On(executors_.hashing, [this, call, then = std::move(then)] {
        const std::string provider = call->Text("provider");
        const auto token =
            id_tokens_.Verify(provider, call->Text("id_token"), call->Text("nonce"), clock_.Now());
        if (!token) throw kInvalidCredential;
        call->On(executors_.database, [this, then, provider, token = *token] {
            // Whoever saw the token and its nonce go by must not be able to sign in with them again.
            if (!token.nonce.empty() &&
                !tables_.SpendNonce(provider, token.nonce, token.expires_at, clock_.Now()))
                throw kInvalidCredential;
            // `provider` comes from the request, but `Verify` accepted the token only with a key
            // of that very provider.
            then({provider, token.subject});
        });
    });
}

std::string Accounts::UserOf(const Call& call) const {
    const auto user_id = tables_.UserOfSession(call->Text("token"), clock_.Now());
    // Throwing ends the whole step, so callers can use the result without a test.
    if (!user_id) throw kNotSignedIn;
    return *user_id;
}

void Accounts::StartSession(const Call& call, const std::string& user_id) {
    // `kDay` is in milliseconds, so 30 session days make a lifetime of 2,592,000,000.
    Describe(call, user_id, tables_.OpenSession(user_id, clock_.Now(), config_.session_days * kDay));
}

// Reads the providers afresh, so a link just added is in the answer. Must run on the database
// executor.
void Accounts::Describe(const Call& call, const std::string& user_id, const std::string& token) const {
    call->Answer({{"user_id", user_id},
                  {"providers", json::value_from(tables_.ProvidersOf(user_id))},
                  {"token", token}});
}

}  // namespace koz::server
