/*
 * Wires the account buttons of the lobby's options and carries out what they ask. Linking goes to
 * the provider's component or, for Apple, straight through the platform to a merge request. Each
 * way of ending a session disconnects, forgets one or more providers and returns the lobby to its
 * login state through ShowLoginState. Warnings and bans share one notice panel.
 */
#include "lobby/account_panel.h"

#include "engine/engine.h"
#include "engine/markup.h"
#include "lobby/lobby_screen.h"
#include "lobby/main_menu_online.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/sign_in/facebook_sign_in.h"
#include "services/sign_in/google_sign_in.h"
#include "services/texts.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

// Stands in the greeting where the nickname was, once the session has ended or deletion has been
// asked for.
constexpr auto kPleaseSignIn = "Lütfen Giriş Yapın";
constexpr int kNonceLength = 32;

}  // namespace

// The click handlers keep `this`, so the panel must stay at its address for as long as they can
// run.
AccountPanel::AccountPanel(MainMenuOnline& menu, Object& root)
    : menu_(menu), root_(root), notice_(root.Get("WarningPanel")), deletion_(root.Get("DeleteAccountMenu")) {
    // The provider is copied into each handler, since the loop's own binding is gone by the time a
    // button is clicked.
    for (const auto& [name, provider] : kLinkButtons)
        root.Get(name).OnClick(&menu, [this, provider = provider] { Link(provider); });
    root.Get("ClosedSession").OnClick(&menu, [this] { ClosedSession(); });
    notice_.Get("CloseWarningPanel").OnClick(&menu, [this] { notice_.Hide(); });
    BindMergeOffer(root.Get("MergeLoginPanel"));
    root.Get("DeleteAccount").OnClick(&menu, [this] { ShowDeleteAccountMenu(); });
    deletion_.Get("DeleteAccountConfirm").OnClick(&menu, [this] { DeleteMyAccount(); });
    deletion_.Get("DeleteAccountCancel").OnClick(&menu, [this] { deletion_.Hide(); });
}

// Only a Facebook sign-in opens it.
void AccountPanel::BindMergeOffer(Object& panel) {
    panel.Get("MergeGoogleButton").OnClick(&menu_, [this] { Link(LoginProvider::Google); });
    panel.Get("MergeFacebookButton").OnClick(&menu_, [this] { Link(LoginProvider::Facebook); });
    // The capture refers to the panel object itself, not to the parameter, so it stays good after
    // this function returns.
    panel.Get("MergeLaterButton").OnClick(&menu_, [&panel] { panel.Hide(); });
    panel.Get("MergeSignOutButton").OnClick(&menu_, [this, &panel] {
        panel.Hide();
        ClosedSessionForMergeLogin(LoginProvider::Facebook);
    });
}

void AccountPanel::ShowDeleteAccountMenu() { deletion_.Show(); }

// The greeting changes at once, without waiting for the outcome of the request.
void AccountPanel::DeleteMyAccount() {
    deletion_.Hide();
    Greet(kPleaseSignIn);
    menu_.Gateway.Users.DeleteMyAccount();
}

// The nickname passes through Literal, whereas ShowNotice sets its text as markup.
void AccountPanel::Greet(const QString& nickname) {
    root_.Get("LoginWellcomeText").SetText(Literal(nickname));
}

void AccountPanel::Link(LoginProvider provider) {
    if (provider == LoginProvider::Google) menu_.Server.GetComponent<MyGoogleSignIn>()->SignInMerge();
    if (provider == LoginProvider::Facebook)
        menu_.Server.GetComponent<MyFacebookLogin>()->JustCrediantionalForMerge();
    if (provider == LoginProvider::Apple) LinkApple();
}

void AccountPanel::LinkApple() {
    // Apple receives the hash, and the raw nonce travels with the identity token in the merge
    // request. Whoever checks the token can hash the raw value and compare it with the one inside,
    // so both must come from this same string.
    const QString nonce = GenerateRandomString(kNonceLength);
    const Task<ProviderGrant> answer =
        menu_.Gateway.GetPlatform().Apple.SignIn(GenerateSHA256NonceFromRawNonce(nonce));
    answer.Then(&menu_, [this, nonce](const Result<ProviderGrant>& grant) {
        // A fault is reported to the player. Any other answer without a grant ends quietly on the
        // next line.
        if (grant.IsFaulted()) menu_.Modal.ErrorMessage("Başarısız!");
        if (!grant.Ok()) return;
        const QString name = grant.value.profile.Name();
        menu_.Gateway.Links.MergeAccount({.Name = name,
                                          .ShortName = SplitPlayerName(name),
                                          .AccessToken = nonce,
                                          .Provider = LoginProvider::Apple,
                                          .MyAppleIdCredential = {grant.value.id_token.toUtf8(), {}}});
    });
}

// The first call logs out, disconnects and forgets Facebook while the Google and Apple records
// still exist, because the log-out asks the providers who was signed in. Those records go
// afterwards, and the last login type with them.
void AccountPanel::ClosedSession() {
    ClosedSessionForMergeLogin(LoginProvider::Facebook);
    Forget(LoginProvider::Google);
    Forget(LoginProvider::Apple);
    menu_.GetEngine().Settings().Remove(account_setting::kLastLoginType);
}

void AccountPanel::ClosedSessionForMergeLogin(LoginProvider provider) {
    menu_.Gateway.Users.CustomLogOut();  // First, since it asks the providers who was signed in.
    menu_.DisconnectQuietly();
    Forget(provider);
    ShowLoginState();
}

// Does nothing for a provider that left no trace, so callers need not know which one was used.
// Facebook is asked directly, while Google is recognised by its stored setting.
void AccountPanel::Forget(LoginProvider provider) {
    StoredSettings& settings = menu_.GetEngine().Settings();
    FacebookLogin& facebook = menu_.Gateway.GetPlatform().Facebook;
    if (provider == LoginProvider::Facebook && facebook.IsLoggedIn()) facebook.LogOut();
    if (provider == LoginProvider::Apple) settings.Remove(account_setting::kAppleUserId);
    if (provider == LoginProvider::Google && settings.Has(account_setting::kGoogleSignIn)) {
        menu_.Server.GetComponent<MyGoogleSignIn>()->OnSignOut();
        // Removing the setting makes a second call skip the whole branch.
        settings.Remove(account_setting::kGoogleSignIn);
        menu_.Gateway.Google.MyGoogleImage.clear();
    }
}

// Changes just what the lobby shows. Callers end the connection and forget the provider
// themselves.
void AccountPanel::ShowLoginState() {
    menu_.Lobby->Options.HideOptionMenu();
    menu_.HideRoomPanels();
    menu_.HideChoiceGameType();
    menu_.ShowLoginMenu();
    menu_.EnableLoginButton();
    Greet(kPleaseSignIn);
    root_.Get("UserPhoto").SetSprite(kEmptyAvatar);
    menu_.SetMainCoinText(0);
}

void AccountPanel::ShowWarningMessage(const QString& message) { ShowNotice("!! UYARI !!", message); }

// The notice is filled and shown before the session is taken down, and the login state then
// appears with it. Of the providers, just Facebook is forgotten here, and the last login type is
// kept.
void AccountPanel::ShowBannedMessage(const QString& message, const QString& remaining) {
    ShowNotice("! ENGELLENDİ !",
               message + "\nHesabınızın açılması için kalan süre\n<color=red>" + remaining + "</color>");
    menu_.Modal.ClearBar();
    menu_.Modal.HideMenu();
    menu_.DisconnectQuietly();
    Forget(LoginProvider::Facebook);
    ShowLoginState();
}

// Both kinds of notice use the same two texts, so a new notice replaces one that is still open.
void AccountPanel::ShowNotice(const QString& subject, const QString& markup) {
    notice_.Get("WarningSubject").SetText(subject);
    notice_.Get("WarningPanelMessageText").SetText(markup);
    notice_.Show();
}

}  // namespace koz
