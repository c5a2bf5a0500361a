#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <optional>

#include "engine/event.h"
#include "engine/task.h"
#include "platform/outbox.h"

namespace koz {

class HttpClient;
class StoredSettings;

// The ways to sign in, as `Account::providers` lists them.
namespace provider_id {
constexpr auto kPassword = "password";
constexpr auto kFacebook = "facebook.com";
constexpr auto kGoogle = "google.com";
constexpr auto kApple = "apple.com";
}  // namespace provider_id

// The server's refusals. A request that gets no answer fails with a `network_failure`.
namespace account_error {
constexpr auto kInvalidCredential = "invalid-credential";
constexpr auto kEmailInUse = "email-in-use";
constexpr auto kCredentialInUse = "credential-in-use";  // It is linked to another account.
constexpr auto kProviderAlreadyLinked = "provider-already-linked";
constexpr auto kNotSignedIn = "not-signed-in";
}  // namespace account_error

// Proof of who the player is.
struct Credential {
    static Credential Password(const QString& email, const QString& password);
    // A provider's signed token. `raw_nonce` is the text whose SHA-256 the login was started with, if any.
    static Credential Token(const QString& provider, const QString& token, const QString& raw_nonce = {});

    QString provider;
    QString email;
    QString secret;  // The password or the token.
    QString raw_nonce;
};

struct Account {
    QString id;
    QStringList providers;
};

// Signs the player in to the server. The session is kept on the device, so it outlives a restart.
class AccountClient {
public:
    // `server` is the server's web address without a trailing slash.
    AccountClient(HttpClient& http, StoredSettings& settings, QString server);

    // Already up to date when the task of a sign-in or a link settles.
    const std::optional<Account>& CurrentUser() const { return user_; }
    QString CurrentUserId() const { return user_ ? user_->id : QString(); }
    // What the database and the rooms present to the server; empty when nobody is signed in.
    const QString& SessionToken() const { return token_; }

    // Empty when no account has this e-mail address.
    Task<QStringList> ProvidersOf(const QString& email);
    // Creates the account and signs in to it.
    Task<Account> CreateAccount(const QString& email, const QString& password);
    // A provider's token that the server has not seen before gets a new account.
    Task<Account> SignIn(const Credential& credential);
    // Adds a provider to the current user.
    Task<Account> Link(const Credential& credential);
    // Takes effect at once. Sign-ins and links that are under way end as cancelled.
    void SignOut();

    void Step(double dt) { outbox_.Step(dt); }

    // The token has changed. After a sign-in this comes before the task settles; after `SignOut`, at once.
    Event<> SessionChanged;

private:
    Task<QJsonObject> Post(const char* operation, const QJsonObject& body);
    Task<Account> RequestAccount(const char* operation, const QJsonObject& body);
    void Restore();
    void Adopt(std::optional<Account> user, const QString& token);
    void Revoke(const QString& token);

    HttpClient& http_;
    StoredSettings& settings_;
    QString server_;
    std::optional<Account> user_;
    QString token_;
    int sign_outs_ = 0;  // Tells an answer whether the player has signed out since the request.
    Outbox outbox_;
    QObject alive_;
};

}  // namespace koz
