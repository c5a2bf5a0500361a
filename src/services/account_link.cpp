/*
 * Attaches a further provider to the signed-in account and records that in the player's database
 * entry. MergeAccount decides whether there is anything to link and starts Link as a coroutine,
 * which waits for the authentication service, reports the outcome and then updates the screens.
 * CredentialOf turns the login data into the credential that Link sends. Database writes are sent
 * without waiting for their result.
 */
#include "services/account_link.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/sign_in/login_screen.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr Progress kLinking{150, 3, "İlişkilendiriliyor", BarTag::Merge};

// A guest leaves the switch and gets the password provider's id, in line with the password
// credential that CredentialOf builds for guests.
const char* IdOf(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::Facebook: return provider_id::kFacebook;
        case LoginProvider::Google: return provider_id::kGoogle;
        case LoginProvider::Apple: return provider_id::kApple;
        case LoginProvider::Guest: break;
    }
    return provider_id::kPassword;
}

}  // namespace

Credential CredentialOf(const MyFireBaseAction& gateway, const MyLoginParams& login) {
    if (login.IsGuest()) {
        // The guest's address and password derive from the device id and two configured texts
        // alone: device "d1" signs in as "d1@" plus the domain, with the hash of "d1" plus the
        // salt. Changing either text would point existing guests at different credentials.
        const Config& config = gateway.GetEngine().GetConfig();
        const QString& device = gateway.GetPlatform().Settings.device.id;
        return Credential::Password(device + '@' + config.Text("accounts/guest_mail_domain"),
                                    Md5Sum(device + config.Text("accounts/guest_salt")));
    }
    // Apple's proof is the identity token, and AccessToken takes the third place, where the other
    // providers pass the nonce.
    if (login.Provider == LoginProvider::Apple)
        return Credential::Token(provider_id::kApple, login.MyAppleIdCredential.identity_token,
                                 login.AccessToken);
    return Credential::Token(IdOf(login.Provider), login.AccessToken, login.Nonce);
}

// Without a current user this is false, so MergeAccount then goes on to Link.
bool AccountLink::IsLinked(LoginProvider provider) const {
    const std::optional<Account>& user = gateway_.Auth().CurrentUser();
    return user && user->providers.contains(IdOf(provider));
}

void AccountLink::MergeAccount(const MyLoginParams& login) {
    if (!IsLinked(login.Provider)) {
        gateway_.StartRoutine(Link(login));
        return;
    }
    // The mark is written again even here, which covers an account that was linked without being
    // marked. Repeating it stores the same value.
    gateway_.ShowStatus("Bu hesapla zaten ilişki kurulmuş");
    MarkMerged();
}

// Takes the login by value because the coroutine goes on after MergeAccount, and with it the
// caller's reference, may be gone.
Routine AccountLink::Link(MyLoginParams login) {
    ShowProgress(gateway_, kLinking);
    const Task<Account> link = gateway_.Auth().Link(CredentialOf(gateway_, login));
    const Result<Account> linked = co_await link;
    // Cancellation is tested before failure, because the second message tells the player that the
    // account is already used in the game.
    if (linked.IsCanceled()) co_return gateway_.ShowStatus("Başarısız!");
    if (!linked.Ok())
        co_return gateway_.ShowStatus("Bu hesap oyunda kullanıldığı için ilişkilendirme yapılamaz!");

    MarkMerged();
    gateway_.ShowStatus("Hesabınız ilişkilendirildi!");
    // The offer panel is hidden if it exists. Otherwise the option menu is shown again, but only
    // in the lobby and only when there is a menu.
    if (Object* offer = gateway_.Find("MergeLoginPanel")) {
        offer->Hide();
    } else if (gateway_.InLobby() && gateway_.Menu()) {
        gateway_.Menu()->ShowOptionMenu();
    }
    // Only a guest who links Apple takes over the name, and a blank one is passed over so that it
    // does not replace the stored name.
    if (login.Provider == LoginProvider::Apple && gateway_.myisguest && !login.Name.trimmed().isEmpty())
        AdoptName(login);
}

void AccountLink::MarkMerged() const {
    gateway_.Db().Reference(db::Path(db::kUsers, gateway_.MAuthKey, user_key::kMerged)).SetValue("1");
}

// Apple tells the name only this once.
void AccountLink::AdoptName(const MyLoginParams& login) const {
    // Both names change in one update that leaves the record's other keys alone. They are stored
    // as received, while the nickname and the welcome use the trimmed short name.
    gateway_.Db()
        .Reference(db::Path(db::kUsers, gateway_.MAuthKey))
        .UpdateChildren({{user_key::kName, login.Name}, {user_key::kShortName, login.ShortName}});
    gateway_.Rooms().SetNickname(login.ShortName.trimmed());
    ShowWelcome(gateway_, login.ShortName.trimmed());
}

}  // namespace koz
