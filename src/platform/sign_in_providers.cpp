/*
 * Runs three provider logins on top of the shared TestAccountChooser and remembers in
 * StoredSettings who logged in. An interactive login goes through Choose, while renewing a
 * remembered one goes through Issue, which needs no choice by the player. Facebook keeps its whole
 * grant in memory and its profile in the settings, Google stores just the account id, and Apple
 * stores nothing. Answers that need no server are posted to the outbox, so Step has to be called
 * for those tasks to settle.
 */
#include "platform/sign_in_providers.h"

#include <QJsonDocument>

#include "engine/stored_settings.h"
#include "platform/account_client.h"

namespace koz {
namespace {

constexpr auto kFacebookProfileKey = "FacebookProfile";
constexpr auto kGoogleAccountKey = "GoogleAccount";

Failure NobodyRemembered() {
    return {account_error::kNotSignedIn, "Nobody is logged in with this provider."};
}

}  // namespace

FacebookLogin::FacebookLogin(TestAccountChooser& chooser, StoredSettings& settings)
    : chooser_(chooser), settings_(settings) {}

Task<> FacebookLogin::Initialize() {
    Task<> task;
    outbox_.Post([this, task] {
        const QByteArray stored = settings_.GetString(kFacebookProfileKey).toUtf8();
        // Stored text that is not a JSON object gives an empty profile, so IsLoggedIn is false and
        // the task still resolves. No token is restored here.
        grant_.profile = ProviderProfile::FromJson(QJsonDocument::fromJson(stored).object());
        initialized_ = true;
        task.Resolve();
    });
    return task;
}

Task<> FacebookLogin::LogInLimited(const QString& nonce) {
    Task<> task;
    chooser_.Choose(provider_id::kFacebook, nonce)
        .Then(&alive_, [this, task](const Result<ProviderGrant>& grant) {
            // A failed or cancelled login leaves the earlier grant and the stored profile as they
            // were.
            if (grant.failure) return task.Fail(*grant.failure);
            // The grant and the settings are updated before Resolve, so whoever waits for the task
            // already finds the new profile and tokens.
            grant_ = grant.value;
            settings_.SetString(kFacebookProfileKey,
                                QJsonDocument(grant_.profile.ToJson()).toJson(QJsonDocument::Compact));
            task.Resolve();
        });
    return task;
}

void FacebookLogin::LogOut() {
    grant_ = {};
    settings_.Remove(kFacebookProfileKey);
}

Task<ProviderProfile> FacebookLogin::FetchProfile() {
    Task<ProviderProfile> task;
    if (!IsLoggedIn()) {
        // Posted so that the caller holds the task before it fails.
        outbox_.Post([task] { task.Fail(NobodyRemembered()); });
        return task;
    }
    chooser_.Issue(provider_id::kFacebook, grant_.profile.id)
        .Then(&alive_, [this, task](const Result<ProviderGrant>& grant) {
            if (grant.failure) return task.Fail(*grant.failure);
            // The login may have changed while the request was under way. If account 17 was asked
            // for and LogOut has since emptied the id, the answer is dropped, and its token is not
            // mixed with another account's profile.
            if (grant.value.profile.id != grant_.profile.id) return task.Fail(NobodyRemembered());
            // The id token is left alone: this request carried no nonce, and AuthenticationToken
            // must stay bound to that of the last login.
            grant_.access_token = grant.value.access_token;
            task.Resolve(grant.value.profile);
        });
    return task;
}

GoogleLogin::GoogleLogin(TestAccountChooser& chooser, StoredSettings& settings)
    : chooser_(chooser), settings_(settings) {}

Task<ProviderGrant> GoogleLogin::SignIn() {
    const auto task = chooser_.Choose(provider_id::kGoogle);
    // The caller gets the chooser's own task; this handler merely listens in. A failed sign-in
    // keeps the account remembered before.
    task.Then(&alive_, [this](const Result<ProviderGrant>& grant) {
        if (grant.Ok()) settings_.SetString(kGoogleAccountKey, grant.value.profile.id);
    });
    return task;
}

Task<ProviderGrant> GoogleLogin::SignInSilently() {
    const QString account = settings_.GetString(kGoogleAccountKey);
    if (!account.isEmpty()) return chooser_.Issue(provider_id::kGoogle, account);
    Task<ProviderGrant> task;
    outbox_.Post([task] { task.Fail(NobodyRemembered()); });
    return task;
}

void GoogleLogin::SignOut() { settings_.Remove(kGoogleAccountKey); }

Task<ProviderGrant> AppleLogin::SignIn(const QString& nonce) {
    return chooser_.Choose(provider_id::kApple, nonce);
}

}  // namespace koz
