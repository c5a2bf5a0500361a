#pragma once

#include "engine/component.h"
#include "services/login_params.h"

namespace koz {

class FacebookLogin;
class MyFireBaseAction;
struct ProviderProfile;

// The raw nonce of a limited login, from a secure source. Throws unless `length` is positive.
QString GenerateRandomString(int length);
QString GenerateSHA256NonceFromRawNonce(const QString& raw_nonce);

// Signs a player in with Facebook, by itself when that is how they came last time. It sits on the lobby's
// "Server" and binds "FacebookLoginButton".
class MyFacebookLogin : public Component {
public:
    MyFacebookLogin(Object& object, MyFireBaseAction& gateway);

    void ConnectWithFaceBook();
    // Links a Facebook account to the current one.
    void JustCrediantionalForMerge();

private:
    void Awake() override;
    void Start() override;

    void OnInitComplete();
    void SetUserGuestText() const;
    Task<> LogInLimited();
    void HandleLimitedLoginResult(const Result<>& result);
    void OnLoggedIn(bool is_fast);
    void MyClassicLogin(const Result<ProviderProfile>& answer);
    Routine CheckFirebaseStatus(MyLoginParams login);
    void AuthStateChanged(MyLoginParams login);
    void ForMergeCallback(const Result<>& result);
    MyLoginParams LoginFor(const ProviderProfile& profile) const;
    void LoadPic(const QString& id);
    void CustomCrashLog(const QString& crumbs) const;
    bool OnIPhone() const;

    MyFireBaseAction& gateway_;
    FacebookLogin& facebook_;
    QString raw_nonce_;
};

}  // namespace koz
