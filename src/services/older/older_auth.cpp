/*
 * Passes the older sign-in through the version gate and signs in to the account. `CheckUpdate`
 * reads the version record, and `Dispatch` goes back into `OlderSignIn` at the profile step, which
 * calls `SendUserInfo` here. The sign-ins and the creation of a device account meet in
 * `HandleSignInWithUser`, which publishes the user id and then looks for the user's record.
 * `OlderSignIn::Auth` returns a temporary, so continuations capture `*this` by value and are tied
 * to `paths_`, not to this object.
 */
#include "services/older/older_auth.h"

#include "core/my_static.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/older/older_sign_in.h"
#include "services/sign_in/login_screen.h"
#include "services/sign_in/version_gate.h"

namespace koz {

void OlderAuth::CheckUpdate(const OlderProfile& profile, bool apple_auto_login) const {
    // The flag counts only together with the Apple marker; with a Facebook id it is dropped and
    // the ordinary sign-in runs.
    const bool automatic = apple_auto_login && profile.UserId == OlderProfile::kApple;
    ReadVersionRecord(gateway_).Then(&paths_, [*this, profile, automatic](const Result<Snapshot>& record) {
        if (!record.Ok()) return gateway_.ReturnToLogin(login_text::kVersionUnread);
        PassVersionGate(record.value, profile, automatic);
    });
}

void OlderAuth::PassVersionGate(const Snapshot& record, const OlderProfile& profile,
                                bool apple_auto_login) const {
    // A record of the transport type is no version notice: it switches to UDP and lets the sign-in
    // go on. A record that was read but doesn't exist passes as well, whereas a failed read has
    // already gone back to the login.
    const bool sets_transport = record.Child(version_key::kType).Text() == version_type::kTransport;
    if (sets_transport) gateway_.Statics().UdpProtocol = true;
    if (sets_transport || !record.Exists()) return Dispatch(profile, apple_auto_login);

    const bool noticed = ShowVersionNotice(gateway_, record, [&] {
        paths_.ContinueButtonAddListener(profile, OlderSignIn::Step::LoadProfile,
                                         profile.UserId == OlderProfile::kApple, apple_auto_login);
        // In the automatic case Continue calls `CheckUserFireBase` directly and bypasses
        // `Dispatch`, so the user id has to be published here.
        if (apple_auto_login) TakeSignedInId();
    });
    // A record that produces no notice does not let the player through; it ends at the login.
    if (!noticed) gateway_.ReturnToLogin();
}

void OlderAuth::Dispatch(const OlderProfile& profile, bool apple_auto_login) const {
    constexpr auto kStep = OlderSignIn::Step::LoadProfile;
    if (apple_auto_login) {
        // The account is signed in already, so no credential is needed: publishing the id and
        // checking the record is enough.
        TakeSignedInId();
        return CheckUserFireBase(false);
    }
    if (profile.UserId == OlderProfile::kGuest) return paths_.GuestLogin(kStep);
    if (profile.UserId == OlderProfile::kApple) return paths_.AppleAuthWithLogin(kStep, {});
    if (profile.UserId == OlderProfile::kGoogle) return paths_.GoogleAuthWithLogin(kStep, {});
    // Whatever is not one of the three markers above is taken for a Facebook id.
    paths_.FacebookAuthWithLogin(kStep, {profile.UserId, profile.FullName, profile.AccessToken});
}

void OlderAuth::SendUserInfo(const OlderProfile& profile) const {
    ShowProgress(gateway_, login_progress::kLoadingUser);
    if (profile.UserId == OlderProfile::kGoogle) return LoginWithGoogle();
    // Guest and Apple profiles both use the device's own account here; `LoginWithApple`, which
    // takes a credential, is not part of this way.
    if (profile.UserId == OlderProfile::kGuest || profile.UserId == OlderProfile::kApple)
        return LoginWithAnonyMous();
    LoginWithFireBaseFacebook(profile.AccessToken);
}

void OlderAuth::LoginWithFireBaseFacebook(const QString& access_token) const {
    SignIn({.AccessToken = access_token, .Provider = LoginProvider::Facebook})
        .Then(&paths_, [*this](const Result<Account>& result) {
            // Only failure is handled here. `SignIn` has already attached the handling of success.
            if (!result.Ok()) gateway_.ReturnToLogin(login_text::kFailed);
        });
}

void OlderAuth::LoginWithGoogle() const {
    constexpr auto kNobodysToken = "xyz";
    SignIn({.AccessToken = kNobodysToken, .Provider = LoginProvider::Google})
        .Then(&paths_, [*this](const Result<Account>& result) {
            if (result.IsFaulted()) gateway_.ReturnToLogin("Lütfen Tekrar Giriş Yapınız!");
        });
}

void OlderAuth::LoginWithApple(const AppleCredential& credential, const QString& raw_nonce) const {
    SignIn({.AccessToken = raw_nonce, .Provider = LoginProvider::Apple, .MyAppleIdCredential = credential});
}

void OlderAuth::LoginWithAnonyMous() const {
    // Empty parameters have the guest provider, so this is the device's credential. If its address
    // already has a sign-in method, the account exists and is signed in to; an empty list means a
    // first run, and the account is created with the same address and secret.
    const Credential device = CredentialOf(gateway_, {});
    gateway_.Auth()
        .ProvidersOf(device.email)
        .Then(&paths_, [*this, device](const Result<QStringList>& providers) {
            // A failed lookup must not pass for an empty list, or an account that may exist would
            // be created again.
            if (!providers.Ok()) return;
            if (!providers.value.isEmpty()) return DirectLoginAnon();
            const Task<Account> creation = gateway_.Auth().CreateAccount(device.email, device.secret);
            HandleSignInWithUser(creation, true);
            creation.Then(&paths_, [*this](const Result<Account>& account) {
                if (account.Ok()) gateway_.GetPlatform().Crashes.SetUserId(account.value.id);
            });
        });
}

void OlderAuth::DirectLoginAnon() const { SignIn({.Provider = LoginProvider::Guest}); }

Task<Account> OlderAuth::SignIn(const MyLoginParams& login) const {
    // The task is returned so that callers can add their own reaction to a failure, which
    // `HandleSignInWithUser` ignores.
    const Task<Account> sign_in = gateway_.Auth().SignIn(CredentialOf(gateway_, login));
    HandleSignInWithUser(sign_in, login.IsGuest());
    return sign_in;
}

void OlderAuth::HandleSignInWithUser(const Task<Account>& sign_in, bool is_guest) const {
    sign_in.Then(&paths_, [*this, is_guest](const Result<Account>& result) {
        if (!result.Ok()) return;
        TakeSignedInId();
        CheckUserFireBase(is_guest);
    });
}

void OlderAuth::TakeSignedInId() const {
    // Needs a signed-in account. Both keys and the player's room property must hold the same id,
    // so they are set together.
    gateway_.MAuthKey = gateway_.ListenerUserKey = gateway_.Auth().CurrentUserId();
    gateway_.Rooms().SetPlayerProperties({{player_key::kUserId, gateway_.MAuthKey}});
}

void OlderAuth::CheckUserFireBase(bool is_guest) const {
    gateway_.Db()
        .Reference(db::kUsers)
        .Child(gateway_.Auth().CurrentUserId())
        .GetValue()
        .Then(&paths_, [*this, is_guest](const Result<Snapshot>& record) {
            // The read must have succeeded: a failed one does not prove that the record is
            // missing, and a known guest would be counted again.
            if (is_guest && record.Ok() && !record.value.Exists()) gateway_.Users.GetMyGuestQueue();
        });
}

}  // namespace koz
