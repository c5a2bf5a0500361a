#include "services/user_record.h"

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/sign_in/sign_in_chain.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr auto kStartingCoins = "5000";
constexpr int kSignInsBetweenRatePrompts = 5;

bool IsFacebookId(const QString& id) {
    return !QStringList{"", "google", "apple", kNoFacebookId}.contains(id);
}

void ShowInLobby(Engine& engine, const QString& panel) {
    const Object* menu = engine.FindAny("NewMenu");
    if (Object* found = menu ? menu->Find(panel) : nullptr) found->Show();
}

}  // namespace

void UserRecord::CreateUserNew(const MyLoginParams& login) { gateway_.StartRoutine(WriteAndReadBack(login)); }

Routine UserRecord::WriteAndReadBack(MyLoginParams login) {
    // Apple tells a person's name only the first time.
    if (!login.IsNew && login.Provider == LoginProvider::Apple) login.Name = login.ShortName = QString();

    Database& database = gateway_.Db();
    const DatabaseReference node = database.Reference(db::kUsers).Child(login.AuthId);
    const Task<> write = node.UpdateChildren(ToDictionary(login));
    WriteDeviceList(login.AuthId);
    if (const Result<> written = co_await write; !written.Ok())
        co_return gateway_.ReturnToLogin(
            "Kullanıcı oluşturulamadı. Bağlantınızı kontrol edip tekrar deneyiniz.");

    if (!login.IMGURL.isEmpty())
        database.Reference(db::kPictureAddresses).Child(login.AuthId).SetValue(login.IMGURL);
    const Result<Snapshot> read = co_await node.GetValue();
    if (!read.Ok())
        co_return gateway_.ReturnToLogin(QString("Lütfen tekrar giriş yapınız! ") +
                                         (read.IsCanceled() ? "C2" : "C1"));
    FinishSignIn(login, read.value);
}

void UserRecord::FinishSignIn(MyLoginParams login, const Snapshot& record) {
    Engine& engine = gateway_.GetEngine();
    auto* chain = engine.FindComponent<SignInChain>();
    if (!chain) return;  // The player has left the lobby meanwhile.

    OfferMerge(record);
    OfferRating(record);
    if (login.IsGuest()) {
        login.Name = record.Child(user_key::kName).Text();
        login.ShortName = SplitPlayerName(login.Name);
    }
    gateway_.LastLoginTime = record.Child(user_key::kLastLogin).Integer().value_or(0);
    gateway_.Statics().Coin = record.Child(user_key::kCoin).Integer().value_or(0);
    gateway_.Coins.BalanceRead();
    if (auto* menu = engine.FindComponent<CoinMenu>()) menu->SetMainCoinText(gateway_.Statics().Coin);

    if (!login.IsGuest()) AnnouncePresence(login, record);
    chain->MyLoginPhoton(login);
    gateway_.Coins.CheckDayGiftPoint(GiftDate(FromUnixTime(gateway_.LastLoginTime).date()), login.AuthId);
}

// What is left out keeps its stored value. A guest brings no name, picture or address of its own, so those
// of a linked provider stay.
QJsonObject UserRecord::ToDictionary(const MyLoginParams& login) const {
    const QString salt = gateway_.GetEngine().GetConfig().Text("accounts/guest_salt");
    QJsonObject record{
        {user_key::kUserId, login.AuthId},
        {user_key::kAppVersion, MyFireBaseAction::MyVersion},
        {user_key::kRecordKey, Md5Sum((login.IsGuest() ? "M" : "") + login.FacebookUserId + salt)},
        {user_key::kLastLogin, Database::ServerTimestamp()},
        {user_key::kStatus, presence::kOnline},
        {user_key::kDeviceType, MyFireBaseAction::MyDeviceType},
        {user_key::kDeviceId, gateway_.GetPlatform().Settings.device.id},
        {user_key::kDatabaseOnly, 1},
    };
    if (IsFacebookId(login.FacebookUserId)) record[user_key::kFacebookId] = login.FacebookUserId;
    if (!login.Email.isEmpty()) record[user_key::kEmail] = login.Email;
    if (const QString picture = login.IMG.trimmed(); !picture.isEmpty()) record[user_key::kPicture] = picture;

    const bool renames = !login.IsNew && !login.IsGuest();
    if (login.IsNew || (renames && !login.Name.isEmpty())) record[user_key::kName] = login.Name;
    if (login.IsNew || (renames && !login.ShortName.isEmpty()))
        record[user_key::kShortName] = SplitPlayerName(login.Name);
    if (login.IsNew) {
        record[user_key::kCoin] = kStartingCoins;
        record[user_key::kGuestId] = login.GuestId;
        record[user_key::kRate] = rate_state::kUnasked;
        record[user_key::kCreated] = Database::ServerTimestamp();
    }
    return record;
}

void UserRecord::WriteDeviceList(const QString& user_id) {
    StoredSettings& settings = gateway_.GetEngine().Settings();
    const QString written = account_setting::kDeviceWritten + user_id;
    if (settings.GetInt(written) == 1) return;
    const Device& device = gateway_.GetPlatform().Settings.device;
    gateway_.Db()
        .Reference(db::kDevices)
        .Child(user_id)
        .UpdateChildren({{"model", device.model}, {"os", device.os}, {"gp", device.graphics}})
        .Then(&gateway_, [&settings, written](const Result<>& result) {
            if (result.Ok()) settings.SetInt(written, 1);
        });
}

void UserRecord::OfferMerge(const Snapshot& record) const {
    if (gateway_.GetPlatform().Facebook.IsLoggedIn() && gateway_.Google.AskGoogleLogin &&
        !record.HasChild(user_key::kMerged) && IsFacebookId(record.Child(user_key::kFacebookId).Text()))
        ShowInLobby(gateway_.GetEngine(), "MergeLoginPanel");
}

void UserRecord::OfferRating(const Snapshot& record) const {
    const qint64 rate = record.Child(user_key::kRate).Integer().value_or(rate_state::kUnasked);
    if (rate < rate_state::kUnasked || rate >= rate_state::kRated || rate == rate_state::kNever) return;
    StoredSettings& settings = gateway_.GetEngine().Settings();
    const double count = settings.GetFloat(account_setting::kPlayCount) + 1;
    settings.SetFloat(account_setting::kPlayCount, count);
    if (std::fmod(count, kSignInsBetweenRatePrompts) == 0) ShowInLobby(gateway_.GetEngine(), "RateBox");
}

void UserRecord::AnnouncePresence(const MyLoginParams& login, const Snapshot& record) {
    if (!std::exchange(gateway_.InitializeListeners, true)) {
        if (auto* social = gateway_.GetEngine().FindComponent<SocialListeners>())
            social->AttachListeners(login.AuthId, gateway_.LastLoginTime);
    }
    const QString entry = db::Path(db::kPresence, login.AuthId);
    QJsonObject details{{db::Path(entry, user_key::kName), login.Name},
                        {db::Path(entry, user_key::kShortName), login.ShortName}};
    if (login.Provider == LoginProvider::Facebook && IsNumeric(login.FacebookUserId))
        details[db::Path(db::kFacebookIds, login.FacebookUserId)] = login.AuthId;
    if (!SplitPlayerName(record.Child(user_key::kName).Text()).contains(kGuestWord))
        details[db::Path(entry, user_key::kCoin)] = qint64{gateway_.Statics().Coin};
    present_user_ = login.AuthId;
    WritePresence(details);
}

void UserRecord::RenewPresence() {
    if (!present_user_.isEmpty() && present_user_ == gateway_.Auth().CurrentUserId()) WritePresence({});
}

void UserRecord::WritePresence(QJsonObject values) {
    const QString status = db::Path(db::kPresence, present_user_, user_key::kStatus);
    values[status] = presence::kOnline;
    values[db::Path(db::kPresence, present_user_, user_key::kLastSeen)] = Database::ServerTimestamp();
    gateway_.Db().Root().UpdateChildren(values).Then(&gateway_, [this, status](const Result<>& result) {
        if (result.Ok()) gateway_.Db().Reference(status).SetValueOnDisconnect(presence::kOffline);
    });
}

void UserRecord::DetachListeners() {
    gateway_.InitializeListeners = false;
    present_user_.clear();
    if (auto* social = gateway_.GetEngine().FindComponent<SocialListeners>())
        social->RemoveAllListenerFirebase();
}

void UserRecord::SignOutPreviousUser() {
    if (!gateway_.Auth().CurrentUser()) return;
    DetachListeners();
    gateway_.Auth().SignOut();
}

void UserRecord::CustomLogOut() {
    AccountClient& auth = gateway_.Auth();
    if (!auth.CurrentUser()) return;
    DetachListeners();
    const bool has_provider = gateway_.GetPlatform().Facebook.IsLoggedIn() ||
                              gateway_.GetEngine().Settings().Has(account_setting::kGoogleSignIn);
    if (gateway_.myisguest || !has_provider) return auth.SignOut();

    gateway_.Db()
        .Reference(db::Path(db::kPresence, gateway_.MAuthKey, user_key::kStatus))
        .SetValue(presence::kOffline)
        .Then(&gateway_, [&auth, session = auth.SessionToken()](const Result<>&) {
            // A slow answer must not end the session of whoever has signed in since.
            if (auth.SessionToken() == session) auth.SignOut();
        });
}

void UserRecord::DeleteMyAccount() { gateway_.StartRoutine(RequestDeletion()); }

Routine UserRecord::RequestDeletion() {
    constexpr auto kAccepted =
        "Silme isteğiniz işleme alındı tüm verileriniz güvenli bir şekilde anonimleştirilecektir.";
    gateway_.ShowStatus(kAccepted);
    const QJsonObject request{{deletion_key::kDelete, "1"},
                              {deletion_key::kTime, Database::ServerTimestamp()}};
    const Task<> write =
        gateway_.Db().Reference(db::kDeletions).Child(gateway_.MAuthKey).UpdateChildren(request);
    if (const Result<> written = co_await write; !written.Ok())
        co_return gateway_.ShowStatus("Üzgünüz işlem gerçekleşmedi!");
    if (AccountMenu* menu = gateway_.Menu()) menu->ClosedSession();
    gateway_.ShowStatus(kAccepted);
    co_await Seconds(1);
    gateway_.ShowStatus("Silme isteğiniz işleme alındı!");
}

void UserRecord::RemoveUser() {
    if (!gateway_.MAuthKey.isEmpty())
        gateway_.Db().Reference(db::kUsers).Child(gateway_.MAuthKey).RemoveValue();
}

void UserRecord::SetRate(int rate) {
    gateway_.Db().Reference(db::Path(db::kUsers, gateway_.MAuthKey, user_key::kRate)).SetValue(rate);
}

Task<Snapshot> UserRecord::NextGuestNumber() {
    return gateway_.Db().Reference(db::kGuestCount).RunTransaction(&gateway_, [](const Snapshot& count) {
        constexpr qint64 kLastRaisable = std::numeric_limits<qint64>::max() - 1;
        return QJsonValue(std::min(count.Integer().value_or(0), kLastRaisable) + 1);
    });
}

void UserRecord::GetMyGuestQueue() {
    NextGuestNumber().Then(&gateway_, [this](const Result<Snapshot>& result) {
        if (result.failure)
            gateway_.Errors.SetErrorMessagesCustom(result.failure->message, error_kind::kGuestCounter);
    });
}

}  // namespace koz
