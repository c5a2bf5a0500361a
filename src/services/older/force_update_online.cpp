/*
 * Asks the web service whether this version may play, then loads the player's balance, ban state
 * and server id. `CheckUpdate` leads through `OnVersionAnswer` to `ApplyVersion`, which enters
 * `OlderSignIn` at its profile step; `SendUserInfo` ends in `ApplyUserInfo`, which enters it at
 * the connect step. Each request carries a hash of the user id, and a user reply counts only if it
 * brings the same hash back. Answers that can't be used end in a modal whose Continue button
 * `BindContinue` has set up beforehand.
 */
#include "services/older/force_update_online.h"

#include "core/coin_text.h"
#include "core/my_static.h"
#include "engine/engine.h"
#include "engine/markup.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "services/older/older_sign_in.h"
#include "services/texts.h"
#include "services/web/web_request.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr int kVersion = 400;
constexpr qint64 kGiftWithoutAnswer = 2500;
constexpr qint64 kGiftWithBadAnswer = 2000;
constexpr auto kUserUnread = "Üzgünüz. Kullanıcı bilgileri yüklenemedi!";
constexpr auto kNewGuest = "NewUser90UPQA";

}  // namespace

void ForceUpdateOnline::CheckUpdate(const OlderProfile& profile) {
    gateway_.GetPlatform()
        .Http.GetText(WebAddress(gateway_, "/frcupdateonline2.php", kVersion))
        .Then(this, [this, profile](const Result<QString>& answer) { OnVersionAnswer(profile, answer); });
}

void ForceUpdateOnline::OnVersionAnswer(const OlderProfile& profile, const Result<QString>& answer) {
    // A blank body stops here whether or not the request succeeded. Only the last word of the
    // message differs: "az olabilir" after a successful request, "azalabilir" after a failed one.
    if (answer.value.trimmed().isEmpty()) {
        BindContinue();
        return gateway_.Modal()->ErrorMessageWithContinue(
            QString("Versiyon Doğrulaması Yapılamadı. Güncel versiyon değilse oyuncu sayısı ") +
            (answer.Ok() ? "az olabilir" : "azalabilir"));
    }
    // A body that is no JSON but names this host is taken for the page of an internet filter. The
    // test for an empty setting is needed because `contains` is true for an empty text, so every
    // unreadable answer would be blamed on the filter.
    const QString filter_host = GetEngine().GetConfig().Text("web/filter_host");
    if (const std::optional<QJsonObject> reply = ParseReply(answer.value)) {
        ApplyVersion(profile, *reply);
    } else if (!filter_host.isEmpty() && answer.value.contains(filter_host)) {
        OfferRetry(
            "Güvenli internet ayarları Aile veya Çocuk profili aktif. Internet sağlayıcınızla görüşün.");
    }
    gateway_.Menu()->ShowLoginMenu();
}

void ForceUpdateOnline::ApplyVersion(const OlderProfile& profile, const QJsonObject& reply) {
    const QString link = reply["Link"].toString().trimmed();
    const QString is_update = reply["IsUpdate"].toString();
    const QString latest = Literal(reply["LastVersion"].toString());
    // The link is stored and offered only if it is present and the reply's code matches the
    // configured one. Otherwise both update notices are skipped and only the "updated" case is
    // left.
    const bool genuine = !link.isEmpty() && GetEngine().GetConfig().Matches("web/older_update_code",
                                                                            reply["SecurityCode"].toString());

    // The flag is a JSON text, not a JSON boolean. `toString` turns an unquoted true into an empty
    // text, which matches neither notice.
    if (genuine && is_update == "true") {
        MyUpdateLink = link;
        gateway_.Modal()->ErrorMessageWithUpdateButton("Online oynamaya devam edebilmek için " + latest +
                                                       " sürümüne güncellemelisiniz!");
    } else if (genuine && is_update == "false") {
        MyUpdateLink = link;
        gateway_.Modal()->ErrorMessageWithUpdateInfo("Yeni versiyon mevcut " + latest);
    } else if (latest == "updated") {
        // Here an empty user id means a guest, while `ApplyUserInfo` goes by the access token
        // instead.
        if (profile.UserId.isEmpty()) return paths_.GuestLogin(OlderSignIn::Step::LoadProfile);
        paths_.FacebookAuthWithLogin(OlderSignIn::Step::LoadProfile, profile);
    }
}

void ForceUpdateOnline::SendUserInfo(const OlderProfile& profile) {
    RequestAbout("/userinfo.php", profile).Then(this, [this, profile](const Result<QString>& answer) {
        if (!answer.Ok()) return OfferGiftBalance(kGiftWithoutAnswer);
        // A body that can't be parsed becomes an empty object, so it has no key and takes the same
        // way as a wrong one.
        const QJsonObject info = ParseReply(answer.value).value_or(QJsonObject());
        if (info["Key"].toString() != CodeOf(profile)) return OfferGiftBalance(kGiftWithBadAnswer);
        ApplyUserInfo(profile, info);
    });
}

void ForceUpdateOnline::ApplyUserInfo(const OlderProfile& profile, const QJsonObject& info) {
    const auto text = [&info](const char* key) { return info[key].toString(); };
    // A warning lets the sign-in go on. A ban returns before the balance, the transport or a
    // sign-in path is touched.
    if (info["Isreadmessage"].toBool()) gateway_.Menu()->ShowWarningMessage(text("WMessage"));
    if (info["IsBan"].toBool())
        return gateway_.Menu()->ShowBannedMessage(text("WMessage"), text("UnBlockDate"));

    MyStatic& statics = gateway_.Statics();
    // Numbers arrive as texts. A missing, unquoted or malformed one reads as 0, so the balance
    // becomes 0, while the bonus and the MTU below are then skipped.
    SetBalance(text("Coin").toLongLong());
    if (const int bonus = text("DailyBonus").toInt(); bonus > 0) gateway_.Coins.ShowChange(bonus);
    // The value is an increase on the present MTU, applied only while no room connection exists.
    // `toShort` gives 0 outside its range, so "40000" changes nothing.
    if (const int more = text("MTU").toShort(); more > 0 && !gateway_.Rooms().IsConnected())
        statics.MTU += more;
    statics.UdpProtocol = info["Protocol"].toBool();

    // The reply's id goes along as the server user. The reply's name becomes the guest's nickname
    // unless that id is "-1", in which case `PrepareGuest` picks the nickname itself.
    if (profile.AccessToken.isEmpty())
        return paths_.GuestLogin(OlderSignIn::Step::Connect, text("Id"), text("Name"));
    paths_.FacebookAuthWithLogin(OlderSignIn::Step::Connect, profile, text("Id"));
}

void ForceUpdateOnline::CheckUserInfo(const OlderProfile& profile) {
    RequestAbout("/cron/checkuserinfo", profile).Then(this, [this, profile](const Result<QString>& answer) {
        // A failed request isn't tested for by itself: whatever value it carries must still parse
        // and hold the right key, or the player goes back to the login.
        const QJsonObject info = ParseReply(answer.value).value_or(QJsonObject());
        if (info["Key"].toString() != CodeOf(profile)) {
            BindContinue();
            return gateway_.ReturnToLogin(kUserUnread);
        }
        if (info["Name"].toString() == kNewGuest) gateway_.Users.GetMyGuestQueue();
    });
}

void ForceUpdateOnline::OfferGiftBalance(qint64 coins) {
    // The gift is only set locally; nothing is sent to the service. With 2500 coins the player
    // sees that balance at once and may play on with it or try again.
    SetBalance(coins);
    OfferRetry(
        QString("%1 hediye %2 puan ile oynayın yada tekrar deneyin").arg(kUserUnread, FormatCoins(coins)));
}

void ForceUpdateOnline::SetBalance(qint64 coins) const {
    // The shared balance is set even when the scene has no coin menu to show it.
    gateway_.Statics().Coin = coins;
    if (auto* menu = GetEngine().FindComponent<CoinMenu>()) menu->SetMainCoinText(coins);
}

void ForceUpdateOnline::OfferRetry(const QString& message) {
    BindContinue();
    gateway_.Modal()->ErrorMessageWithContinueAndReturnMain(message, [this] {
        // The guest path disables the login button as it starts, so going back has to enable it
        // again, or the player could not sign in another way.
        gateway_.Menu()->ShowLoginMenu();
        gateway_.Menu()->EnableLoginButton();
    });
}

// To the Apple path, which signs in to the device's own account.
void ForceUpdateOnline::BindContinue() {
    // With `is_apple` set and the automatic login off, the listener ignores the profile and the
    // step given here and starts `AppleAuthWithLogin` with an empty profile.
    paths_.ContinueButtonAddListener({}, OlderSignIn::Step::LoadProfile, true, false);
}

Task<QString> ForceUpdateOnline::RequestAbout(const char* page, const OlderProfile& profile) const {
    Platform& platform = gateway_.GetPlatform();
    const QString record = EncodeRecord({{"UserId", profile.UserId},
                                         {"FullName", profile.FullName},
                                         {"Email", profile.Email},
                                         {"Code", CodeOf(profile)},
                                         {"DeviceID", platform.Settings.device.id}});
    // The address built with a version already has a query, so the record is joined with "&";
    // `WebCoinRequests::Get` passes no version and starts its query with "?".
    return platform.Http.GetText(WebAddress(gateway_, page, kVersion) + "&profile=" + record);
}

// Sent as "Code" and expected back as "Key", so a reply about another user id does not match.
QString ForceUpdateOnline::CodeOf(const OlderProfile& profile) const {
    return Md5Sum(profile.UserId + GetEngine().GetConfig().Text("web/profile_salt"));
}

}  // namespace koz
