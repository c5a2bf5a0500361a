#pragma once

#include "engine/component.h"
#include "services/login_params.h"

namespace koz {

class GoogleLogin;
class MyFireBaseAction;
struct ProviderGrant;

// Signs a player in with Google, silently when that is how they came last time. It sits on the lobby's
// "Server" and binds "GoogleLoginButton".
class MyGoogleSignIn : public Component {
public:
    MyGoogleSignIn(Object& object, MyFireBaseAction& gateway);

    void OnSignIn();
    // Links a Google account to the current one.
    void SignInMerge();
    void OnSignOut();
    // A test account keeps no consent to withdraw.
    void OnDisconnect() { OnSignOut(); }

private:
    void Awake() override;
    void Start() override;

    Routine SignInWait();
    void OnSignInSilently();
    void Await(const Task<ProviderGrant>& answer);
    void OnAuthenticationFinished(const Result<ProviderGrant>& answer);
    void OnAuthenticationFinishedToMerge(const Result<ProviderGrant>& answer);
    Routine LoginFirebaseWait(MyLoginParams login);

    MyFireBaseAction& gateway_;
    GoogleLogin& google_;
};

}  // namespace koz
