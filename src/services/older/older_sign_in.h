#pragma once

#include "engine/component.h"
#include "services/login_params.h"
#include "services/older/older_auth.h"

namespace koz {

class MyFireBaseAction;

// The connect operations of the generation before `SignInChain`. No button of today's lobby leads here.
class OlderSignIn : public Component {
public:
    // Where an operation enters the older sequence.
    enum class Step { CheckUpdate, LoadProfile, Connect };
    static constexpr auto kNoServerUser = "-1";

    OlderSignIn(Object& object, MyFireBaseAction& gateway) : Component(object), gateway_(gateway) {}

    OlderAuth Auth() { return {gateway_, *this}; }

    // Prepares the connection without making it.
    void GuestLogin(Step step, const QString& server_user = kNoServerUser, const QString& guest_name = {});
    void PhoneNumberLogin(Step step, const QString& server_user = kNoServerUser,
                          const QString& guest_name = {});
    void FacebookAuthWithLogin(Step step, const OlderProfile& profile,
                               const QString& server_user = kNoServerUser);
    void GoogleAuthWithLogin(Step step, const OlderProfile& profile,
                             const QString& server_user = kNoServerUser);
    void AppleAuthWithLogin(Step step, const OlderProfile& profile,
                            const QString& server_user = kNoServerUser);

    void CheckUpdate(const OlderProfile& profile);
    // Makes the modal's Continue button take the sign-in up again.
    void ContinueButtonAddListener(const OlderProfile& profile, Step step, bool is_apple,
                                   bool apple_auto_login);

    // There is no sign-in by phone number; the button only signs the last user out.
    void PhoneNumberLoginButton();
    void StartAnonAttack();

private:
    Routine WaitDependencyStart(OlderProfile profile);
    // Runs `step` if it comes before the connection, and answers whether it did.
    bool RunEarlierStep(Step step, const OlderProfile& profile);
    bool PrepareGuest(Step step, const char* kind, const QString& server_user, const QString& guest_name);
    void ConnectProvider(LoginProvider provider, const OlderProfile& profile, const QString& server_user);
    void Prepare(LoginProvider provider, const QString& nickname, const QString& server_user);
    void DisableLoginButtons() const;

    MyFireBaseAction& gateway_;
};

}  // namespace koz
