#pragma once

#include "engine/component.h"
#include "services/login_params.h"

namespace koz {

class MyFireBaseAction;
class Snapshot;

// Turns a provider's answer, or nothing at all for a guest, into an account, a user record and a connection
// to the room service. It sits on the lobby's "Server" and binds "GuestLoginButton".
class SignInChain : public Component {
public:
    SignInChain(Object& object, MyFireBaseAction& gateway) : Component(object), gateway_(gateway) {}

    void GuestLoginStart();
    // Waits for the clients.
    void NewLoginStepOne(const MyLoginParams& login);
    // Reads the remote flags and passes the version gate.
    void NewLoginStepTwo(const MyLoginParams& login);
    // Signs in to the account.
    void NewLoginStepTree(const MyLoginParams& login);
    // Looks the user record up, numbers a new account and hands over to the gateway.
    void NewLoginStepFour(const MyLoginParams& login);
    // The gateway's call once the record is written.
    void MyLoginPhoton(const MyLoginParams& login);

private:
    void Awake() override;

    Routine WaitDependencyStart(MyLoginParams login);
    Routine CheckVersion(MyLoginParams login);
    Routine SignInAsGuest(MyLoginParams login);
    Routine CheckFecthFail();
    Routine FindRecord(MyLoginParams login);
    Routine WaitForDisconnectOrPeerCreated(QString user_id);
    void PassVersionGate(const MyLoginParams& login, const Snapshot& record);
    void OnSignedIn(MyLoginParams login, bool succeeded);

    MyFireBaseAction& gateway_;
};

}  // namespace koz
