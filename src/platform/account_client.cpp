/*
 * Keeps one signed-in account with its session token, in memory and in the stored settings.
 * Creating, signing in and linking all run through `RequestAccount`, which checks the answer and
 * hands it to `Adopt`, the one place that saves or removes the stored session. `Adopt` also
 * retires the replaced token and announces the change. `token_` is non-empty exactly while `user_`
 * is set, and `sign_outs_` lets late answers be recognised.
 */
#include "platform/account_client.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "engine/stored_settings.h"
#include "platform/http_client.h"

namespace koz {
namespace {

constexpr auto kSessionKey = "AccountSession";

QStringList ReadProviders(const QJsonObject& json) { return json["providers"].toVariant().toStringList(); }

Account ReadAccount(const QJsonObject& json) { return {json["user_id"].toString(), ReadProviders(json)}; }

QJsonObject ToJson(const Credential& credential) {
    if (credential.provider == provider_id::kPassword) {
        return {
            {"provider", credential.provider}, {"email", credential.email}, {"password", credential.secret}};
    }
    return {
        {"provider", credential.provider}, {"id_token", credential.secret}, {"nonce", credential.raw_nonce}};
}

}  // namespace

Credential Credential::Password(const QString& email, const QString& password) {
    return {provider_id::kPassword, email, password, {}};
}

Credential Credential::Token(const QString& provider, const QString& token, const QString& raw_nonce) {
    return {provider, {}, token, raw_nonce};
}

AccountClient::AccountClient(HttpClient& http, StoredSettings& settings, QString server)
    : http_(http), settings_(settings), server_(std::move(server)) {
    // `Restore` sets the user and token directly and emits nothing, so the owner has to read the
    // restored session after construction.
    Restore();
}

Task<QStringList> AccountClient::ProvidersOf(const QString& email) {
    Task<QStringList> task;
    Post("providers", {{"email", email}}).Then(&alive_, [task](const Result<QJsonObject>& answer) {
        // The failure travels with the list; a caller has to check it before taking an empty list
        // to mean that there is no account.
        task.Settle({ReadProviders(answer.value), answer.failure});
    });
    return task;
}

Task<Account> AccountClient::CreateAccount(const QString& email, const QString& password) {
    return RequestAccount("create", {{"email", email}, {"password", password}});
}

Task<Account> AccountClient::SignIn(const Credential& credential) {
    return RequestAccount("sign-in", ToJson(credential));
}

Task<Account> AccountClient::Link(const Credential& credential) {
    QJsonObject body = ToJson(credential);
    // Names the session that the provider is added to.
    body["token"] = token_;
    return RequestAccount("link", body);
}

void AccountClient::SignOut() {
    // Counted before `Adopt`, whose event may lead a listener to start a new sign-in. That request
    // must carry the new count, or it would be cancelled as well.
    ++sign_outs_;
    Adopt(std::nullopt, {});
}

Task<QJsonObject> AccountClient::Post(const char* operation, const QJsonObject& body) {
    return http_.PostJson(server_ + "/accounts/" + operation, body);
}

Task<Account> AccountClient::RequestAccount(const char* operation, const QJsonObject& body) {
    Task<Account> task;
    // The callback uses `this`, so it is tied to `alive_`, which goes away with the client.
    Post(operation, body)
        .Then(&alive_, [this, task, sign_outs = sign_outs_](const Result<QJsonObject>& answer) {
            if (answer.failure) return task.Fail(*answer.failure);
            const Account account = ReadAccount(answer.value);
            const QString token = answer.value["token"].toString();
            if (account.id.isEmpty() || token.isEmpty()) {
                return task.Fail({http_error::kBadAnswer, "The answer names no account."});
            }
            // A request sent at count 0 and answered after a `SignOut` finds 1. The server has
            // opened a session by then, so its token is given back at once, and the current state
            // stays untouched.
            if (sign_outs != sign_outs_) {
                Post("sign-out", {{"token", token}});
                return task.Fail({Failure::kCancelled, "The player has signed out."});
            }
            Adopt(account, token);
            task.Resolve(account);
        });
    return task;
}

// The stored session counts at once, so that it also holds while the server is away. It is never shown to
// another server than the one that gave it.
void AccountClient::Restore() {
    const QJsonObject stored = QJsonDocument::fromJson(settings_.GetString(kSessionKey).toUtf8()).object();
    // Missing or unreadable settings give an empty object, which fails the server comparison. A
    // session of another server is not removed here; the next `Adopt` replaces it.
    if (stored["server"] != server_ || stored["token"].toString().isEmpty()) return;
    user_ = ReadAccount(stored);
    token_ = stored["token"].toString();
    Post("session", {{"token", token_}})
        .Then(&alive_, [this, token = token_](const Result<QJsonObject>& answer) {
            // The player may have signed out or in since the request; the answer then concerns a
            // session that is no longer current.
            if (token != token_) return;
            // Only this refusal ends the session. Any other failure, such as a lost connection,
            // leaves the restored account in place.
            if (answer.failure && answer.failure->code == account_error::kNotSignedIn)
                Adopt(std::nullopt, {});
            // Refreshes the providers under the same token, so no event follows. `user_` is set
            // here, as the token is non-empty and still current.
            if (answer.Ok() && ReadAccount(answer.value).id == user_->id)
                Adopt(ReadAccount(answer.value), token);
        });
}

void AccountClient::Adopt(std::optional<Account> user, const QString& token) {
    user_ = std::move(user);
    if (user_) {
        const QJsonObject stored{{"server", server_},
                                 {"user_id", user_->id},
                                 {"providers", QJsonArray::fromStringList(user_->providers)},
                                 {"token", token}};
        settings_.SetString(kSessionKey, QJsonDocument(stored).toJson(QJsonDocument::Compact));
    } else {
        settings_.Remove(kSessionKey);
    }
    // An unchanged token means that only the account's details are new. Going on would revoke the
    // session in use.
    if (token == token_) return;
    // The new token is in place before the event, so listeners already read the new user and
    // token.
    Revoke(std::exchange(token_, token));
    SessionChanged.Emit();
}

// Database writes that were started under the old session get a moment to arrive first.
void AccountClient::Revoke(const QString& token) {
    // The wait runs on `Step`, and the token is captured by value because `token_` has moved on.
    constexpr double kGraceSeconds = 2;
    if (!token.isEmpty())
        outbox_.PostAfter(kGraceSeconds, [this, token] { Post("sign-out", {{"token", token}}); });
}

}  // namespace koz
