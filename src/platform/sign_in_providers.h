#pragma once

#include <QObject>
#include <QString>

#include "engine/task.h"
#include "platform/outbox.h"
#include "platform/test_accounts.h"

namespace koz {

class StoredSettings;

// In all three layers, a login that the player backs out of ends as cancelled (`Result::IsCanceled`).

// Facebook login. Who is logged in is remembered on the device; the tokens are not.
class FacebookLogin {
public:
    FacebookLogin(TestAccountChooser& chooser, StoredSettings& settings);

    bool IsInitialized() const { return initialized_; }
    // Brings back the remembered login.
    Task<> Initialize();

    bool IsLoggedIn() const { return !grant_.profile.id.isEmpty(); }
    // The login of Android. It grants the public profile, which is all that the game asks for.
    Task<> LogIn() { return LogInLimited({}); }
    // The login of the iPhone. `nonce` is the SHA-256, in hexadecimal, of the credential's raw nonce.
    Task<> LogInLimited(const QString& nonce);
    void LogOut();

    // Asks the provider for the profile, which also renews `AccessToken`.
    Task<ProviderProfile> FetchProfile();

    const ProviderProfile& Profile() const { return grant_.profile; }
    // For a credential without a nonce. After a restart it is empty until `FetchProfile` has answered.
    const QString& AccessToken() const { return grant_.access_token; }
    // For a credential with the raw nonce of the last limited login.
    const QString& AuthenticationToken() const { return grant_.id_token; }

    void Step(double dt) { outbox_.Step(dt); }

private:
    TestAccountChooser& chooser_;
    StoredSettings& settings_;
    bool initialized_ = false;
    ProviderGrant grant_;
    Outbox outbox_;
    QObject alive_;
};

// Google sign-in. The grant's `id_token` is the credential.
class GoogleLogin {
public:
    GoogleLogin(TestAccountChooser& chooser, StoredSettings& settings);

    // Lets the player choose an account, and remembers it on the device.
    Task<ProviderGrant> SignIn();
    // Uses the remembered account; fails with `account_error::kNotSignedIn` when there is none.
    Task<ProviderGrant> SignInSilently();
    // Forgets the account. A test account keeps no consent, so disconnecting is the same.
    void SignOut();

    void Step(double dt) { outbox_.Step(dt); }

private:
    TestAccountChooser& chooser_;
    StoredSettings& settings_;
    Outbox outbox_;
    QObject alive_;
};

// Sign in with Apple. The grant's `id_token` is the identity token.
class AppleLogin {
public:
    explicit AppleLogin(TestAccountChooser& chooser) : chooser_(chooser) {}

    // `nonce` is the SHA-256, in hexadecimal, of the credential's raw nonce.
    Task<ProviderGrant> SignIn(const QString& nonce);

private:
    TestAccountChooser& chooser_;
};

}  // namespace koz
