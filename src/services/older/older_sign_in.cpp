/*
 * Takes a player through the steps of the older sign-in, one step for each call. An operation
 * called with an early step starts the version check or the account sign-in and returns;
 * `OlderAuth` or `ForceUpdateOnline` later calls an operation again with a later step. At the
 * connect step the nickname, the player properties and the server user are set first, and then all
 * but `GuestLogin` connect to the rooms. An existing room connection stops that step before it
 * changes any of them.
 */
#include "services/older/older_sign_in.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/room_client.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/sign_in/room_login.h"

namespace koz {
namespace {

constexpr Progress kConnectingGuest{200, 4, login_progress::kConnecting.text};
constexpr Progress kConnectingGoogle{190, 4, "Bağlantı Kuruluyor.."};

// `OlderAuth` chooses the provider by the user id, so the marker takes its place. The profile is a
// copy, and the caller's keeps its real id.
OlderProfile Marked(OlderProfile profile, const char* marker) {
    profile.UserId = marker;
    return profile;
}

}  // namespace

void OlderSignIn::GuestLogin(Step step, const QString& server_user, const QString& guest_name) {
    PrepareGuest(step, OlderProfile::kGuest, server_user, guest_name);
}

void OlderSignIn::PhoneNumberLogin(Step step, const QString& server_user, const QString& guest_name) {
    // The "-1" that stands for no server user becomes an empty id for the room connection; any
    // other value is passed on as it is.
    if (PrepareGuest(step, OlderProfile::kPhone, server_user, guest_name))
        ConnectToRooms(gateway_, server_user == kNoServerUser ? QString() : server_user);
}

void OlderSignIn::FacebookAuthWithLogin(Step step, const OlderProfile& profile, const QString& server_user) {
    // No marker is needed: a Facebook profile carries its real id, which `OlderAuth` takes as the
    // default case.
    if (!RunEarlierStep(step, profile)) ConnectProvider(LoginProvider::Facebook, profile, server_user);
}

void OlderSignIn::GoogleAuthWithLogin(Step step, const OlderProfile& profile, const QString& server_user) {
    if (!RunEarlierStep(step, Marked(profile, OlderProfile::kGoogle)))
        ConnectProvider(LoginProvider::Google, profile, server_user);
}

void OlderSignIn::AppleAuthWithLogin(Step step, const OlderProfile& profile, const QString& server_user) {
    if (!RunEarlierStep(step, Marked(profile, OlderProfile::kApple)))
        ConnectProvider(LoginProvider::Apple, profile, server_user);
}

bool OlderSignIn::RunEarlierStep(Step step, const OlderProfile& profile) {
    // At most one of the two runs. True tells the caller to stop, since the connection is not due
    // yet.
    if (step == Step::CheckUpdate) CheckUpdate(profile);
    if (step == Step::LoadProfile) Auth().SendUserInfo(profile);
    return step != Step::Connect;
}

bool OlderSignIn::PrepareGuest(Step step, const char* kind, const QString& server_user,
                               const QString& guest_name) {
    constexpr int kGuestNumberEnd = 999'999;
    DisableLoginButtons();
    // The earlier step comes first in the test, so it runs even while a room connection exists.
    // False means that nothing was prepared and the caller must not connect.
    if (RunEarlierStep(step, {kind}) || gateway_.Rooms().IsConnected()) return false;

    ShowProgress(gateway_, kConnectingGuest);
    // A guest keeps an earlier guest name: "Misafir.7" stays, while "Ali" is replaced by a random
    // one. `bounded` excludes its upper end, so the number runs from 1 to 999998.
    QString nickname = gateway_.Rooms().LocalPlayer().nickname;
    if (!nickname.contains(kGuestWord))
        nickname = GuestName(GetEngine().Random().bounded(1, kGuestNumberEnd));
    // The name found above is used only without a server user; otherwise the name that came with
    // that user wins.
    Prepare(LoginProvider::Guest, server_user == kNoServerUser ? nickname : guest_name, server_user);
    return true;
}

void OlderSignIn::ConnectProvider(LoginProvider provider, const OlderProfile& profile,
                                  const QString& server_user) {
    DisableLoginButtons();
    if (gateway_.Rooms().IsConnected()) return;
    const bool google = provider == LoginProvider::Google;
    ShowProgress(gateway_, google ? kConnectingGoogle : login_progress::kConnecting);
    Prepare(provider, profile.FullName, server_user);
    ConnectToRooms(gateway_, profile.UserId);
}

void OlderSignIn::Prepare(LoginProvider provider, const QString& nickname, const QString& server_user) {
    // Done before the callers connect, so that the room service gets the name and properties with
    // the connection. The server user is stored even when it is "-1".
    gateway_.Rooms().SetNickname(nickname);
    gateway_.Rooms().SetPlayerProperties(FirstPlayerProperties(gateway_, provider));
    gateway_.Statics().ServerUserId = server_user;
}

void OlderSignIn::DisableLoginButtons() const {
    // The scene may have no online menu.
    if (AccountMenu* menu = gateway_.Menu()) menu->DisableLoginButton();
}

void OlderSignIn::CheckUpdate(const OlderProfile& profile) {
    ShowProgress(gateway_, login_progress::kChecking);
    StartRoutine(WaitDependencyStart(profile));
}

// The profile is taken by value because the coroutine goes on after `CheckUpdate` has returned; a
// reference could dangle by the time the services are ready.
Routine OlderSignIn::WaitDependencyStart(OlderProfile profile) {
    co_await gateway_.UntilReady();
    Auth().CheckUpdate(profile, false);
}

void OlderSignIn::ContinueButtonAddListener(const OlderProfile& profile, Step step, bool is_apple,
                                            bool apple_auto_login) {
    MyProgressMenu* modal = gateway_.Modal();
    if (!modal) return;
    // The captures are copies, since the button is pressed long after this call. An automatic
    // Apple login is signed in already and only needs its record checked; any other Apple one
    // starts again at the profile step, whatever `step` says. For the rest, an empty access token
    // means a guest.
    modal->ContinueButtonAddListener(this, [=, this] {
        if (is_apple && apple_auto_login) return Auth().CheckUserFireBase(false);
        if (is_apple) return AppleAuthWithLogin(Step::LoadProfile, {});
        if (profile.AccessToken.isEmpty()) return GuestLogin(step);
        FacebookAuthWithLogin(step, profile);
    });
}

void OlderSignIn::PhoneNumberLoginButton() {
    gateway_.Users.SignOutPreviousUser();
    GetEngine().Settings().Remove(account_setting::kAppleUserId);
}

void OlderSignIn::StartAnonAttack() { gateway_.Users.GetMyGuestQueue(); }

}  // namespace koz
