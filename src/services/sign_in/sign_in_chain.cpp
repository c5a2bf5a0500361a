/*
 * Carries a login through one chain: wait for the services, read the variables and the version
 * record, sign in to the account, find the player's record and hand over to `Users.CreateUserNew`.
 * `MyLoginPhoton` is the last stretch, from the finished login to the room service.
 * `MyLoginParams` is copied from step to step and gains `AuthId`, `IsNew` and the guest's number
 * on the way. A step that fails ends in `ReturnToLogin`, and the player starts again.
 */
#include "services/sign_in/sign_in_chain.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/sign_in/room_login.h"
#include "services/sign_in/version_gate.h"

namespace koz {
namespace {

constexpr double kGuestLookupSeconds = 13;

LoginType TypeOf(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::Facebook: return LoginType::Facebook;
        case LoginProvider::Google: return LoginType::Google;
        case LoginProvider::Apple: return LoginType::Apple;
        // Shares the return below, which also gives a type to values outside the enumeration.
        case LoginProvider::Guest: break;
    }
    return LoginType::Guest;
}

// Null removes what an earlier sign-in has left.
QJsonValue TextOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : text; }

}  // namespace

void SignInChain::Awake() {
    Bind("GuestLoginButton", [this] { GuestLoginStart(); });
}

void SignInChain::GuestLoginStart() {
    HoldLoginButtons(gateway_);
    gateway_.Users.SignOutPreviousUser();
    GetEngine().Settings().Remove(account_setting::kAppleUserId);
    NewLoginStepOne({.Provider = LoginProvider::Guest});
}

void SignInChain::NewLoginStepOne(const MyLoginParams& login) {
    ShowProgress(gateway_, login_progress::kChecking);
    StartRoutine(WaitDependencyStart(login));
}

Routine SignInChain::WaitDependencyStart(MyLoginParams login) {
    co_await gateway_.UntilReady();
    NewLoginStepTwo(login);
}

void SignInChain::NewLoginStepTwo(const MyLoginParams& login) { StartRoutine(CheckVersion(login)); }

Routine SignInChain::CheckVersion(MyLoginParams login) {
    const Task<Snapshot> read = gateway_.Db().Reference(db::kVariables).GetValue();
    const Result<Snapshot> variables = co_await read;
    // An absent node stops the login just as a failed read does. For the version record below only
    // a failed read does, as `PassVersionGate` lets an absent record pass.
    if (!variables.Ok() || !variables.value.Exists())
        co_return gateway_.ReturnToLogin(login_text::kVersionUnread);
    gateway_.Remote.ApplyVariables(variables.value);

    const Result<Snapshot> record = co_await ReadVersionRecord(gateway_);
    if (!record.Ok()) co_return gateway_.ReturnToLogin(login_text::kVersionUnread);
    PassVersionGate(login, record.value);
}

void SignInChain::PassVersionGate(const MyLoginParams& login, const Snapshot& record) {
    const bool quick = record.Child(version_key::kTransport).Text() == "quicklogin";
    if (quick) gateway_.Statics().UdpProtocol = true;
    // With no record, or with "quicklogin", the login goes on at once, and the notice is still
    // tried afterwards. With another record it waits for the continue button of the notice, and if
    // there is no notice the player goes back to the login.
    const bool passes = quick || !record.Exists();
    if (passes) NewLoginStepTree(login);

    const bool noticed = ShowVersionNotice(gateway_, record, [this, login] {
        gateway_.Modal()->ContinueButtonAddListenerNew(this, [this, login] { NewLoginStepTree(login); });
    });
    if (!passes && !noticed) gateway_.ReturnToLogin();
}

void SignInChain::NewLoginStepTree(const MyLoginParams& login) {
    // `MyFacebookLogin::AuthStateChanged` has already found the account signed in and set
    // `AuthId`, so no credential is needed.
    if (login.IsFastLogin) return NewLoginStepFour(login);
    ShowProgress(gateway_, login_progress::kLoadingUser);
    if (login.IsGuest()) {
        StartRoutine(SignInAsGuest(login));
        return;
    }
    gateway_.Auth()
        .SignIn(CredentialOf(gateway_, login))
        .Then(this, [this, login](const Result<Account>& result) { OnSignedIn(login, result.Ok()); });
}

Routine SignInChain::SignInAsGuest(MyLoginParams login) {
    AccountClient& auth = gateway_.Auth();
    const Credential device = CredentialOf(gateway_, login);
    const RoutineHandle watchdog = StartRoutine(CheckFecthFail());
    ShowProgress(gateway_, login_progress::kFindingGuest);
    const Result<QStringList> providers = co_await auth.ProvidersOf(device.email);
    // Stopped before the sign-in, so the 13 seconds cover the provider lookup alone.
    watchdog.Stop();
    if (!providers.Ok()) co_return OnSignedIn(login, false);

    // An empty list means that the device's address has no account yet, so one is created;
    // otherwise `device` signs in to the existing one.
    const Task<Account> sign_in =
        providers.value.isEmpty() ? auth.CreateAccount(device.email, device.secret) : auth.SignIn(device);
    const Result<Account> account = co_await sign_in;
    OnSignedIn(login, account.Ok());
}

// An answer that comes after it still carries the sign-in on.
Routine SignInChain::CheckFecthFail() {
    co_await Seconds(kGuestLookupSeconds);
    gateway_.ReturnToLogin("Giriş kontrolü başarısız bağlantınızı kontrol ediniz!");
}

void SignInChain::OnSignedIn(MyLoginParams login, bool succeeded) {
    if (!succeeded) return gateway_.ReturnToLogin(login_text::kFailed);
    // Saved only after a success. The Facebook and Google components read it at their start to
    // decide whether to sign in by themselves.
    GetEngine().Settings().SetInt(account_setting::kLastLoginType, static_cast<int>(TypeOf(login.Provider)));
    login.AuthId = gateway_.Auth().CurrentUserId();
    NewLoginStepFour(login);
}

void SignInChain::NewLoginStepFour(const MyLoginParams& login) {
    if (login.AuthId.isEmpty()) return gateway_.ReturnToLogin("Lütfen tekrar giriş yapınız! C4");
    gateway_.GetPlatform().Crashes.SetUserId(login.AuthId);
    StartRoutine(FindRecord(login));
}

Routine SignInChain::FindRecord(MyLoginParams login) {
    const Task<Snapshot> read = gateway_.Db().Reference(db::kUsers).Child(login.AuthId).GetValue();
    const Result<Snapshot> record = co_await read;
    // A failed read must not be taken for an absent record, or an existing player would be treated
    // as new.
    if (!record.Ok()) co_return gateway_.ReturnToLogin();

    login.IsNew = !record.value.Exists();
    if (login.IsNew) {
        const Result<Snapshot> number = co_await gateway_.Users.NextGuestNumber();
        if (!number.Ok()) {
            gateway_.Errors.SetErrorMessagesCustom(number.failure->message, error_kind::kGuestNumber);
            co_return gateway_.ReturnToLogin("Giriş Başarısız. Lütfen Tekrar Deneyiniz!");
        }
        login.GuestId = number.value.Integer().value_or(0);
        // New accounts of every provider take a number, but only guests are named after it: 1234
        // gives the short name "M1234".
        if (login.IsGuest()) {
            login.Name = GuestName(login.GuestId);
            login.ShortName = 'M' + QString::number(login.GuestId);
        }
    }
    // Called for known players too; `IsNew` tells the two apart.
    gateway_.Users.CreateUserNew(login);
}

void SignInChain::MyLoginPhoton(const MyLoginParams& login) {
    constexpr int kFirstStandIn = 666'666, kStandInEnd = 9'999'999;
    RoomClient& rooms = gateway_.Rooms();
    ShowProgress(gateway_, login_progress::kConnecting);
    // A player without a short name gets one between "X666666" and "X9999998", since `bounded`
    // leaves out its upper end.
    rooms.SetNickname(login.ShortName.isEmpty()
                          ? 'X' + QString::number(GetEngine().Random().bounded(kFirstStandIn, kStandInEnd))
                          : login.ShortName);

    gateway_.myisguest = login.IsGuest();
    gateway_.MAuthKey = gateway_.ListenerUserKey = gateway_.Statics().ServerUserId = login.AuthId;
    Properties properties = FirstPlayerProperties(gateway_, login.Provider);
    properties[player_key::kFacebookId] = TextOrNull(login.FacebookUserId);
    properties[player_key::kPicture] = TextOrNull(login.IMG);
    properties[player_key::kUserId] = login.AuthId;
    rooms.SetPlayerProperties(properties);

    // When another run has won, no connection will come to close the modal.
    if (rooms.IsConnected()) return gateway_.CloseModal();
    StartRoutine(WaitForDisconnectOrPeerCreated(login.AuthId));
}

Routine SignInChain::WaitForDisconnectOrPeerCreated(QString user_id) {
    const auto settled = [this] { return gateway_.Rooms().State() != RoomState::Disconnecting; };
    // `ConnectToRooms` does nothing unless the service is disconnected, so a call while it is
    // still disconnecting would be lost and the login would stall.
    co_await Until(settled);
    ConnectToRooms(gateway_, user_id);
}

}  // namespace koz
