/*
 * Signs in with Google and passes the grant to `SignInChain`, or to `Links` for a merge. The
 * button and the automatic start both end in `OnAuthenticationFinished`. The stored
 * `kGoogleSignIn` carries the outcome from one attempt to the next: success sets it to 1, failure
 * removes it, and it decides whether Google is asked silently or openly.
 */
#include "services/sign_in/google_sign_in.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/sign_in/sign_in_chain.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr auto kSigningIn = "Google ile giriş yapılıyor";
constexpr Progress kReturning{20, 1, kSigningIn, BarTag::Idle};
constexpr Progress kAsking{1, 1, kSigningIn, BarTag::Idle};
constexpr Progress kChoosing{20, 1, "Hesap Seçin", BarTag::Idle};
constexpr auto kNotSignedIn = "Google ile giriş yapılamadı!";
constexpr double kButtonPauseSeconds = 0.3;

MyLoginParams LoginFor(const ProviderGrant& grant) {
    const ProviderProfile& profile = grant.profile;
    // Without an id the picture value stays empty, since a bare "G-" would send
    // `PictureLoader::LoadPic` to the Google lookup. The id 123 gives "G-123".
    return {.GoogleUserId = profile.id,
            .IMG = profile.id.isEmpty() ? QString() : kGooglePicturePrefix + profile.id,
            .Name = profile.Name(),
            .ShortName = SplitPlayerName(profile.Name()),
            .AccessToken = grant.id_token,
            .Provider = LoginProvider::Google,
            .IMGURL = profile.picture_url};
}

}  // namespace

MyGoogleSignIn::MyGoogleSignIn(Object& object, MyFireBaseAction& gateway)
    : Component(object), gateway_(gateway), google_(gateway.GetPlatform().Google) {}

void MyGoogleSignIn::Awake() {
    Bind("GoogleLoginButton", [this] { OnSignIn(); });
}

void MyGoogleSignIn::Start() {
    const StoredSettings& settings = GetEngine().Settings();
    if (gateway_.GetPlatform().Facebook.IsLoggedIn() ||
        settings.GetInt(account_setting::kLastLoginType) != static_cast<int>(LoginType::Google) ||
        settings.GetInt(account_setting::kGoogleSignIn) != 1)
        return;
    // The player is back in the lobby with the room connection still up, so only the picture has
    // to be loaded again.
    if (gateway_.Rooms().IsConnected()) return LoadUserPhoto(*this, gateway_, gateway_.Google.MyGoogleImage);
    ShowProgress(gateway_, kReturning);
    HoldLoginButtons(gateway_);
    OnSignInSilently();
}

void MyGoogleSignIn::OnSignInSilently() { Await(google_.SignInSilently()); }

void MyGoogleSignIn::OnSignIn() {
    HoldLoginButtons(gateway_);  // At once, or a second tap in the pause would start a second sign-in.
    GetEngine().Settings().Remove(account_setting::kAppleUserId);
    gateway_.Users.SignOutPreviousUser();
    StartRoutine(SignInWait());
}

Routine MyGoogleSignIn::SignInWait() {
    co_await Seconds(kButtonPauseSeconds);
    ShowProgress(gateway_, kAsking);
    if (GetEngine().Settings().GetInt(account_setting::kGoogleSignIn) != 0) co_return OnSignInSilently();
    Await(google_.SignIn());
}

void MyGoogleSignIn::Await(const Task<ProviderGrant>& answer) {
    answer.Then(this, [this](const Result<ProviderGrant>& result) { OnAuthenticationFinished(result); });
}

void MyGoogleSignIn::OnAuthenticationFinished(const Result<ProviderGrant>& answer) {
    StoredSettings& settings = GetEngine().Settings();
    if (!answer.Ok()) {
        // This holds for a cancel too: the next tap then goes to the open `SignIn` instead of
        // repeating a silent one.
        settings.Remove(account_setting::kGoogleSignIn);
        return gateway_.ReturnToLogin(QString(kNotSignedIn) +
                                      (answer.IsCanceled() ? "" : " Tekrar Giriş Yapınız!"));
    }
    settings.SetInt(account_setting::kGoogleSignIn, 1);
    // Remembered for `Start`, which shows it again when the player returns to the lobby.
    gateway_.Google.MyGoogleImage = answer.value.profile.picture_url;
    LoadUserPhoto(*this, gateway_, gateway_.Google.MyGoogleImage);
    StartRoutine(LoginFirebaseWait(LoginFor(answer.value)));
}

Routine MyGoogleSignIn::LoginFirebaseWait(MyLoginParams login) {
    // The same wait as in `NewLoginStepOne`, so the chain can be entered at its second step, which
    // reads the database straight away.
    co_await gateway_.UntilReady();
    GetComponent<SignInChain>()->NewLoginStepTwo(login);
}

// Asks openly whatever `kGoogleSignIn` says, and leaves that setting and the signed-in user alone,
// because the merge needs the current account.
void MyGoogleSignIn::SignInMerge() {
    ShowProgress(gateway_, kChoosing);
    google_.SignIn().Then(this, [this](const auto& answer) { OnAuthenticationFinishedToMerge(answer); });
}

void MyGoogleSignIn::OnAuthenticationFinishedToMerge(const Result<ProviderGrant>& answer) {
    if (!answer.Ok()) return gateway_.ShowStatus(kNotSignedIn);
    gateway_.Links.MergeAccount(LoginFor(answer.value));
}

void MyGoogleSignIn::OnSignOut() { google_.SignOut(); }

}  // namespace koz
