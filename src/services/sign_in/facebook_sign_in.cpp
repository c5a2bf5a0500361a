/*
 * Brings a player from a Facebook session to `SignInChain`, on one of two routes. iPhones use a
 * limited login tied to a nonce and have the profile at hand; other systems log in fully and fetch
 * the profile first. `Start` resumes the last session, the button can open a new one, and both
 * meet in `OnLoggedIn`. `raw_nonce_` links a limited login to the `LoginFor` that follows it, so
 * the two must belong to the same attempt.
 */
#include "services/sign_in/facebook_sign_in.h"

#include <QCryptographicHash>
#include <stdexcept>

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/sign_in/sign_in_chain.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr int kNonceLength = 32;
constexpr Progress kLoggingIn{15, 7, "Giriş Yapılıyor"};
// The null text keeps "Giriş Yapılıyor", which `OnLoggedIn` shows just before.
constexpr Progress kFetchingProfile{100, 4, nullptr};
constexpr Progress kMerging{25, 1, "Hesap birleştiriliyor", BarTag::Merge};
constexpr auto kLoginFailed = "Facebook ile Giriş Yapılamadı\n Lütfen bağlantınızı kontrol edin";

}  // namespace

QString GenerateRandomString(int length) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    QString text;
    // `bounded` excludes its upper limit, so the index stays inside the alphabet.
    while (text.size() < length)
        text += kAlphabet[QRandomGenerator::system()->bounded(int{kAlphabet.size()})];
    return text;
}

// The hash, 64 hex digits, goes out with the login request, while the raw text goes on in
// `MyLoginParams::Nonce`. Whoever checks the token can hash the one and compare it with the other.
QString GenerateSHA256NonceFromRawNonce(const QString& raw_nonce) {
    return QCryptographicHash::hash(raw_nonce.toUtf8(), QCryptographicHash::Sha256).toHex();
}

MyFacebookLogin::MyFacebookLogin(Object& object, MyFireBaseAction& gateway)
    : Component(object), gateway_(gateway), facebook_(gateway.GetPlatform().Facebook) {}

void MyFacebookLogin::Awake() {
    Bind("FacebookLoginButton", [this] { ConnectWithFaceBook(); });
}

void MyFacebookLogin::Start() {
    if (facebook_.IsInitialized()) return OnInitComplete();
    // The result is not looked at: `OnInitComplete` runs after a failed start too, and goes by the
    // login state that it finds.
    facebook_.Initialize().Then(this, [this](const Result<>&) { OnInitComplete(); });
}

void MyFacebookLogin::OnInitComplete() {
    AccountMenu* menu = gateway_.Menu();
    const int last_type = GetEngine().Settings().GetInt(account_setting::kLastLoginType);
    if (last_type != static_cast<int>(LoginType::Facebook)) {
        // `MyGoogleSignIn::Start` gives way to a live Facebook session, so a leftover one would
        // hold up a returning Google player.
        if (facebook_.IsLoggedIn()) facebook_.LogOut();
    } else if (!facebook_.IsLoggedIn()) {
        if (menu) menu->ShowLoginMenu();
    } else if (!gateway_.Rooms().IsConnected()) {
        OnLoggedIn(true);
    } else {
        // The room connection is still up, so nobody has to sign in and only the screen needs
        // filling.
        if (menu) menu->ShowChoiceGameType();
        SetUserGuestText();
        LoadPic(gateway_.MyFacebookUserId);
    }
}

void MyFacebookLogin::SetUserGuestText() const {
    ShowWelcome(gateway_, gateway_.Rooms().LocalPlayer().nickname);
}

void MyFacebookLogin::ConnectWithFaceBook() {
    GetEngine().Settings().Remove(account_setting::kAppleUserId);
    if (facebook_.IsLoggedIn()) {
        CustomCrashLog("CCDX");
        return OnLoggedIn(true);
    }
    ShowProgress(gateway_, kLoggingIn);
    HoldLoginButtons(gateway_);
    CustomCrashLog(OnIPhone() ? "CCZ" : GetEngine().GetSystem() == System::Android ? "CCA" : "CCV");
    const Task<> login = OnIPhone() ? LogInLimited() : facebook_.LogIn();
    login.Then(this, [this](const Result<>& result) { HandleLimitedLoginResult(result); });
    if (OnIPhone()) CustomCrashLog("CCD");
}

Task<> MyFacebookLogin::LogInLimited() {
    raw_nonce_ = GenerateRandomString(kNonceLength);
    return facebook_.LogInLimited(GenerateSHA256NonceFromRawNonce(raw_nonce_));
}

void MyFacebookLogin::HandleLimitedLoginResult(const Result<>& result) {
    if (result.Ok()) return OnLoggedIn(false);
    gateway_.ReturnToLogin(
        result.IsCanceled() ? "Giriş yapmaktan vazgeçtiniz lütfen bir giriş yöntemi seçiniz!" : kLoginFailed);
}

void MyFacebookLogin::OnLoggedIn(bool is_fast) {
    HoldLoginButtons(gateway_);
    ShowProgress(gateway_, kLoggingIn);
    if (!OnIPhone()) {
        CustomCrashLog("LA");
        ShowProgress(gateway_, kFetchingProfile);
        // `is_fast` plays no part on this route: the profile is fetched and the credential built
        // anew either way.
        return facebook_.FetchProfile().Then(this, [this](const auto& answer) { MyClassicLogin(answer); });
    }
    const MyLoginParams login = LoginFor(facebook_.Profile());
    LoadPic(login.FacebookUserId);
    if (is_fast) {
        // A resumed session brings no new nonce for a credential, so it leans on the account that
        // is still signed in. For that reason the previous user is signed out only below, after
        // this return.
        StartRoutine(CheckFirebaseStatus(login));
        return;
    }
    gateway_.Users.SignOutPreviousUser();
    GetComponent<SignInChain>()->NewLoginStepOne(login);
}

void MyFacebookLogin::MyClassicLogin(const Result<ProviderProfile>& answer) {
    CustomCrashLog("XCL");
    if (!answer.Ok()) {
        CustomCrashLog("XCA XCD");
        gateway_.ReturnToLogin(kLoginFailed);
        return CustomCrashLog("XCS XCF XCM XCH");
    }
    if (!answer.value.email.isEmpty()) CustomCrashLog("XCU XCR");
    CustomCrashLog("XRA XCM XCL XCZ XCX XCV");
    const MyLoginParams login = LoginFor(answer.value);
    LoadPic(login.FacebookUserId);
    ShowWelcome(gateway_, login.ShortName);
    CustomCrashLog("ZCL ZCG ZCA ZCS ZCD ZCE ZCK ZCJ ZCK ZCL ZCZ");
    gateway_.Users.SignOutPreviousUser();
    GetComponent<SignInChain>()->NewLoginStepOne(login);
    CustomCrashLog("ZCX");
}

// The fast path of the iPhone, whose limited login cannot be renewed: the account must still be signed in.
Routine MyFacebookLogin::CheckFirebaseStatus(MyLoginParams login) {
    co_await gateway_.UntilReady();
    AuthStateChanged(login);
}

void MyFacebookLogin::AuthStateChanged(MyLoginParams login) {
    if (!gateway_.Links.IsLinked(LoginProvider::Facebook)) {
        gateway_.Users.SignOutPreviousUser();
        // Without this, the button would find a live session, take the fast path again and end up
        // here each time.
        facebook_.LogOut();
        return gateway_.ReturnToLogin("Tekrar Giriş Yapınız");
    }
    // `NewLoginStepTree` skips the credential for a fast login, and with it `OnSignedIn`, which
    // otherwise fills `AuthId`; so it is filled here.
    login.IsFastLogin = true;
    login.AuthId = gateway_.Auth().CurrentUserId();
    GetComponent<SignInChain>()->NewLoginStepOne(login);
}

void MyFacebookLogin::JustCrediantionalForMerge() {
    LogInLimited().Then(this, [this](const Result<>& result) { ForMergeCallback(result); });
}

void MyFacebookLogin::ForMergeCallback(const Result<>& result) {
    if (MyProgressMenu* modal = gateway_.Modal()) modal->ClearBar();
    ShowProgress(gateway_, kMerging);
    // The player still has the current account, so a failure shows a status and does not lead back
    // to the login.
    if (!result.Ok()) return gateway_.ShowStatus("Hesabınıza giriş yapılamadı.");
    gateway_.Links.MergeAccount(LoginFor(facebook_.Profile()));
}

MyLoginParams MyFacebookLogin::LoginFor(const ProviderProfile& profile) const {
    // The picture value is the bare id, because `PictureLoader::LoadPic` takes a numeric value for
    // a Facebook id.
    return {.FacebookUserId = profile.id,
            .IMG = profile.id,
            .Name = profile.Name(),
            .ShortName = SplitPlayerName(profile.Name()),
            .AccessToken = OnIPhone() ? facebook_.AuthenticationToken() : facebook_.AccessToken(),
            .Provider = LoginProvider::Facebook,
            .Email = profile.email,
            .Nonce = OnIPhone() ? raw_nonce_ : QString()};
}

void MyFacebookLogin::LoadPic(const QString& id) {
    gateway_.MyFacebookUserId = id;
    // The id goes into the address unescaped, so only digits may pass. It is stored before this
    // check, and `OnInitComplete` reads it when the player comes back to the lobby.
    if (!IsNumeric(id)) return;
    LoadUserPhoto(*this, gateway_,
                  gateway_.GetPlatform().Settings.server + '/' + id + "/picture?height=200&width=200");
}

// Each word of `crumbs` is a line of the trail.
void MyFacebookLogin::CustomCrashLog(const QString& crumbs) const {
    // `RemoteConfig::ApplyVariables` sets the flag in the course of a sign-in, so crumbs from
    // before the first one depend on its initial value.
    if (!gateway_.Statics().CustomCrashLog || !gateway_.IsOkDepency) return;
    for (const QString& crumb : crumbs.split(' ')) gateway_.GetPlatform().Crashes.Breadcrumb(crumb);
}

bool MyFacebookLogin::OnIPhone() const { return GetEngine().GetSystem() == System::IPhone; }

}  // namespace koz
