#pragma once

#include "engine/task.h"
#include "services/login_params.h"

namespace koz {

class MyFireBaseAction;
class OlderSignIn;
class Snapshot;
struct Account;

// Who signs in on the older paths. `UserId` is a Facebook id or one of the markers.
struct OlderProfile {
    static constexpr auto kGuest = kNoFacebookId;
    static constexpr auto kPhone = "phone";
    static constexpr auto kGoogle = "Google";
    static constexpr auto kApple = "Apple";

    QString UserId{};
    QString FullName{};
    QString AccessToken{};
    QString Email{};
};

// The account operations and the version gate of the older sign-in. It has no state, so each continuation
// keeps a copy of it.
class OlderAuth {
public:
    OlderAuth(MyFireBaseAction& gateway, OlderSignIn& paths) : gateway_(gateway), paths_(paths) {}

    void CheckUpdate(const OlderProfile& profile, bool apple_auto_login) const;
    // Signs in by the profile's kind.
    void SendUserInfo(const OlderProfile& profile) const;

    void LoginWithFireBaseFacebook(const QString& access_token) const;
    void LoginWithGoogle() const;
    void LoginWithApple(const AppleCredential& credential, const QString& raw_nonce) const;
    void LoginWithAnonyMous() const;
    void DirectLoginAnon() const;
    // Counts a guest that has no record yet. The record itself is not made here.
    void CheckUserFireBase(bool is_guest) const;

private:
    void PassVersionGate(const Snapshot& record, const OlderProfile& profile, bool apple_auto_login) const;
    void Dispatch(const OlderProfile& profile, bool apple_auto_login) const;
    Task<Account> SignIn(const MyLoginParams& login) const;
    void HandleSignInWithUser(const Task<Account>& sign_in, bool is_guest) const;
    void TakeSignedInId() const;

    MyFireBaseAction& gateway_;
    OlderSignIn& paths_;
};

}  // namespace koz
