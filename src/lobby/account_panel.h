#pragma once

#include <utility>

#include "services/login_params.h"

namespace koz {

class MainMenuOnline;
class Object;

// The options' buttons that link another way of signing in.
inline constexpr std::pair<const char*, LoginProvider> kLinkButtons[] = {
    {"option_google_merge", LoginProvider::Google},
    {"option_facebook_merge", LoginProvider::Facebook},
    {"option_apple_merge", LoginProvider::Apple},
};

// The account as the lobby shows and ends it: the greeting, linking, sign-out, deletion and the operator's
// notices.
class AccountPanel {
public:
    AccountPanel(MainMenuOnline& menu, Object& root);

    void Greet(const QString& nickname);

    // Signs out and forgets how the player came, so that the next start waits for a login button.
    void ClosedSession();
    // Signs out and forgets only this provider.
    void ClosedSessionForMergeLogin(LoginProvider provider);

    void ShowWarningMessage(const QString& message);
    void ShowBannedMessage(const QString& message, const QString& remaining);

private:
    void BindMergeOffer(Object& panel);
    void ShowDeleteAccountMenu();
    void DeleteMyAccount();
    void Link(LoginProvider provider);
    void LinkApple();
    void Forget(LoginProvider provider);
    void ShowLoginState();
    void ShowNotice(const QString& subject, const QString& markup);

    MainMenuOnline& menu_;
    Object& root_;
    Object& notice_;
    Object& deletion_;
};

}  // namespace koz
