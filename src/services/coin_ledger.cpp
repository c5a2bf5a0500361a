/*
 * Takes each coin change through a chain of coroutines. `SetScore` stamps the change with a key,
 * an owner and a session, `Send` runs the transaction and picks the next step from its outcome,
 * and a retry goes back through `SetScore` with the same stamp. `CoinChange` travels by value
 * because it can outlast the sign-in that booked it, while a `Try` holds what a single try saw.
 * Once the database has answered, `Confirm` brings the phone's copy into line, comparing sessions
 * to learn whether a newer sign-in has already read the balance.
 */
#include "services/coin_ledger.h"

#include <QRegularExpression>
#include <array>

#include "core/my_static.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/cool_down.h"
#include "services/db_paths.h"
#include "services/gateway.h"

namespace koz {
namespace {

// Attempts count from 0, so 0 to 6 make the seven tries.
constexpr int kLastAttempt = 6;
constexpr int kFirstLateAttempt = 2;
// Serves both as the pause before a retry and as the polling step of `AwaitUser`.
constexpr double kRetrySeconds = 0.7;
constexpr std::array kDailyGifts = {250, 500, 1000, 2000, 2500};
constexpr auto kLastRewardKey = "lastrewardedtime";
constexpr auto kStayedAway = "stayed-away";  // The code of a change whose player did not come back.

}  // namespace

// What one try found and did, for the reports.
struct CoinLedger::Try {
    bool guest = false;
    // Stays 0 when the stored balance is not an integer, or when the transaction function never
    // ran.
    qint64 found = 0;
    qint64 written = 0;
    // The transaction function may run more than once in a try; this flag limits it to one report.
    bool reported_bad_balance = false;
};

// An empty `once` marks the first try. Later tries arrive with the key already set and skip this
// block, so they keep the owner and the session of the first, even if somebody else has signed in
// since.
void CoinLedger::SetScore(CoinChange change) {
    if (change.once.isEmpty()) {
        change.once = gateway_.Db().NewKey();
        if (change.user.isEmpty()) {
            change.user = gateway_.MAuthKey;
            change.session = gateway_.Auth().SessionToken();
        }
    }
    gateway_.StartRoutine(Send(change));
}

// The order of the branches matters. An abort is final and must not be retried, and a cut-off
// logged change has to be caught before the attempt limit, because waiting for the player uses up
// no try. A charge that reaches the last test ends there, since only gains are sent again.
Routine CoinLedger::Send(CoinChange change) {
    Breadcrumb("scor");
    const auto seen = std::make_shared<Try>();
    seen->guest = gateway_.myisguest;
    // Must be read before the transaction is awaited: `WasCutOff` compares it with the session
    // afterwards to notice a sign-in during the request.
    const QString session = gateway_.Auth().SessionToken();
    const Result<Snapshot> balance = co_await Transact(change, seen);
    Breadcrumb("c");

    if (balance.Ok()) {
        Confirm(change, *seen, balance.value);
    } else if (balance.failure->code == database_error::kAborted) {
        GiveUp(change, *seen, {database_error::kAborted, "The balance would leave the 64-bit range"});
    } else if (change.IsLogged() && WasCutOff(*balance.failure, session)) {
        co_await AwaitUser(change.user, change.session);
        // The wait may also end by running out of time, so the user is checked again. The change
        // is resent with its attempt number unchanged.
        if (IsSignedIn(change.user)) co_return SetScore(change);
        GiveUp(change, *seen, {kStayedAway, "The player did not sign in again"});
    } else if (change.attempt >= kLastAttempt) {
        GiveUp(change, *seen, *balance.failure);
    } else if (change.newvalue > 0) {
        co_await ReSendScore(change);
    }
}

Routine CoinLedger::ReSendScore(CoinChange change) {
    Breadcrumb("b" + QString::number(change.attempt));
    co_await Seconds(kRetrySeconds);
    ++change.attempt;
    change.CustomResend = false;
    SetScore(change);
}

void CoinLedger::Breadcrumb(const QString& crumb) const { gateway_.GetPlatform().Crashes.Breadcrumb(crumb); }

// The database gave no answer, or the player was between two sign-ins.
bool CoinLedger::WasCutOff(const Failure& failure, const QString& session) const {
    // An empty session means that nobody was signed in when the request left, so its failure says
    // nothing about the change itself.
    return failure.code == database_error::kUnavailable || failure.code == database_error::kUnconfirmed ||
           session.isEmpty() || session != gateway_.Auth().SessionToken();
}

bool CoinLedger::IsSignedIn(const QString& user) const { return gateway_.Auth().CurrentUserId() == user; }

// After a sign-in since `session`, also until that sign-in has read the balance. A try sent before the read
// could reach the record first, and its confirmation could then not tell whether the read held the change.
bool CoinLedger::IsBack(const QString& user, const QString& session) const {
    // With an unchanged session the phone's balance is still the one the change was booked
    // against, so nothing has to be read first. An empty `session` asks only for the right user.
    const QString now = gateway_.Auth().SessionToken();
    return IsSignedIn(user) && (session.isEmpty() || session == now || balance_read_in_ == now);
}

Routine CoinLedger::AwaitUser(QString user, QString session) {
    double waited = 0;
    // Sleeps before the first look, so a retry comes 0.7 seconds after the failure at the
    // earliest. With a limit of 600 seconds the loop gives up after 858 rounds.
    do {
        co_await Seconds(kRetrySeconds);
        waited += kRetrySeconds;
    } while (!IsBack(user, session) && waited < kAwayLimit);
}

Routine CoinLedger::WriteLog(DatabaseReference entry, QJsonObject values, QString user) {
    // Repeating the write makes no second entry, because the key of `entry` was fixed before the
    // first one. A failure that is not a cut-off ends the loop.
    while (true) {
        const QString session = gateway_.Auth().SessionToken();
        const Result<> written = co_await entry.UpdateChildren(values);
        if (written.Ok() || !WasCutOff(*written.failure, session)) co_return;
        // The log entry does not depend on the phone's balance, so the empty session lets any
        // sign-in of this user end the wait.
        co_await AwaitUser(user, {});
        if (!IsSignedIn(user)) co_return;
    }
}

Task<Snapshot> CoinLedger::Transact(const CoinChange& change, const std::shared_ptr<Try>& seen) {
    // Shares ownership of `seen` and copies the amount, so the function does not depend on the
    // lifetime of `change`. Each run overwrites `found` and `written`, leaving the figures of the
    // last one.
    const auto add = [this, seen, delta = change.newvalue](const Snapshot& stored) -> QJsonValue {
        // A user without a balance gets none created here; `Confirm` then finds no value and does
        // nothing.
        if (!stored.Exists()) return QJsonValue::Null;
        if (!stored.Integer() && !std::exchange(seen->reported_bad_balance, true))
            gateway_.Errors.SetErrorMessagesCustom(stored.Text(), error_kind::kBadBalance);
        // An unreadable balance counts as 0, so a gain of 500 stores 500.
        seen->found = stored.Integer().value_or(0);
        qint64 sum = 0;
        // No later try could add it either.
        if (qAddOverflow(seen->found, delta, &sum)) return QJsonValue(QJsonValue::Undefined);
        seen->written = sum;
        return sum;
    };
    // `once` goes along with every try, which lets a repeated one be recognised as the same
    // change.
    return gateway_.Db()
        .Reference(db::Path(db::kUsers, change.user, user_key::kCoin))
        .RunTransaction(&gateway_, add, change.once);
}

void CoinLedger::Confirm(const CoinChange& change, const Try& seen, const Snapshot& balance) {
    if (!balance.Exists()) return;
    // Guests get no negated balance, and so no place in the ranking from here. For others, 1500
    // coins are stored as -1500, which sorts ahead of -900.
    if (!seen.guest) {
        gateway_.Db()
            .Reference(db::Path(db::kUsers, change.user, user_key::kNegatedCoin))
            .SetValue(-balance.Integer().value_or(0));
    }
    // A sign-in since the first try has read the balance: with the change in it when an earlier try whose
    // answer was lost had applied it, and otherwise without it, nor what the caller took from the phone.
    const bool read_since = change.session != gateway_.Auth().SessionToken();
    // If this try found 1000 and added 500, it expects 1500 back. A different value is taken to
    // mean that an earlier try had already applied the change.
    const bool applied_before = balance.Integer() != seen.written;
    // When another player has signed in meanwhile, the phone shows that player's coins and must
    // not be touched. Without a new sign-in both flags are false, and the change is shown as
    // usual.
    if (change.user == gateway_.MAuthKey)
        Mirror(change, read_since && applied_before, read_since && !applied_before);
    // The first two tries count as on time; a success from the third on is reported.
    if (change.attempt >= kFirstLateAttempt)
        Report(change.CustomResend ? error_kind::kResendLate : error_kind::kCoinsLate, change, seen, nullptr);
}

void CoinLedger::Mirror(const CoinChange& change, bool counted, bool lost) const {
    // Here the caller has already adjusted the local balance. If it took 500 from 1000 and a
    // sign-in then read 1000 again, the -500 has to be applied once more.
    if (change.HideProgress && !change.ShowCoin) {
        if (lost) AddToBalance(change.newvalue);
        return;
    }
    Breadcrumb(change.HideProgress ? "x" : "u");
    if (change.HideProgress) gateway_.CloseModal();
    // A counted change is already in the balance that was read, so adding it again would double it
    // on the phone.
    if (!counted) ShowChange(change.newvalue);
}

void CoinLedger::AddToBalance(qint64 delta) const {
    if (auto* menu = gateway_.GetEngine().FindComponent<CoinMenu>()) {
        menu->SetUserCoin(delta);
    } else {
        gateway_.Statics().Coin += delta;
    }
}

void CoinLedger::ShowChange(qint64 delta) const {
    if (auto* menu = gateway_.GetEngine().FindComponent<CoinMenu>()) {
        menu->SetUserCoin(delta);
        menu->ShowWinnerCoinPanel(delta);
    } else {
        gateway_.Statics().Coin += delta;  // The player has gone offline meanwhile.
    }
}

void CoinLedger::GiveUp(const CoinChange& change, const Try& seen, const Failure& failure) {
    auto* dialog = gateway_.GetEngine().FindComponent<ScoreResendDialog>();
    const bool resendable = failure.code != database_error::kAborted;
    // An overflow would only repeat itself, so it is never offered for a resend.
    if (dialog && !change.HideProgress && resendable) {
        CoinChange resend = change;
        // After attempt 6 the resend carries 7, which is past the limit, so each press in the
        // dialog gets one try. The copy keeps `once`, so a try whose answer was lost is not paid
        // again.
        ++resend.attempt;
        resend.CustomResend = true;
        dialog->ShowResendPanel(resend);
    }
    Report(change.CustomResend ? error_kind::kResendLost : error_kind::kCoinsLost, change, seen, &failure);
}

void CoinLedger::Report(const char* kind, const CoinChange& change, const Try& seen, const Failure* failure) {
    QJsonObject report{
        {"coin", change.newvalue},
        {"user", change.user},
        {"TempGuest", seen.guest},
        {"tempc", seen.found},
        {"tempd", QString::number(seen.written)},
        {"loguserid", change.loguserid},
        {"roomname", change.roomname},
        {"pushid", change.push_id},
        {"scene", gateway_.GetEngine().SceneName()},
        {"attempt", change.attempt},
        {"authkey", gateway_.Auth().CurrentUserId()},
    };
    // Null for a late success, which leaves the message fields out.
    if (failure) {
        report["message"] = failure->message;
        report["message_o"] = failure->code;
        if (failure->code == Failure::kCancelled) report["canceled"] = true;
    }
    gateway_.Errors.SetErrorMessagesDetail({{db::Path(kind, gateway_.Db().NewKey()), report}});
}

CoinLedger::Holder CoinLedger::HolderNow() const {
    return {gateway_.MAuthKey, gateway_.Auth().SessionToken()};
}

// `coins.Value` is added as it stands, so a charge has to be negative.
void CoinLedger::RemoveCoin(const MatchCoins& coins, bool show_coin, const Holder& holder) {
    // Drops these five characters from the name: "A-1 +$5" becomes "A15".
    const QString room = QString(coins.RoomName).remove(QRegularExpression("[-.+$ ]"));
    // The key is made before either write, so that the balance change can carry it as `push_id`.
    // That also makes it a logged change, which waits out a lost connection.
    const DatabaseReference entry = gateway_.Db().Reference(db::kScoreLog).Child(holder.user).Push();
    SetScore({.newvalue = coins.Value,
              .ShowCoin = show_coin,
              .HideProgress = true,
              .loguserid = holder.user,
              .roomname = room,
              .push_id = entry.Key(),
              .user = holder.user,
              .session = holder.session});
    const QJsonObject values{{"val", QString::number(coins.Value)},
                             {"room", room},
                             {"proc", coins.Proccess},
                             {"gmc", coins.GameCount},
                             {"lastscore", qint64{gateway_.Statics().Coin}}};
    gateway_.StartRoutine(WriteLog(entry, values, holder.user));
}

// Releases changes that wait in `AwaitUser` for this sign-in, so it must be called only after the
// balance has been read.
void CoinLedger::BalanceRead() { balance_read_in_ = gateway_.Auth().SessionToken(); }

// The server refuses a second claim of one day.
void CoinLedger::CheckDayGiftPoint(const QString& date, const QString& user_id) {
    gateway_.Db()
        .Root()
        .UpdateChildren({{db::Path(db::kLoginRewards, date, user_id), true}})
        .Then(&gateway_, [this, user_id](const Result<>& claim) {
            // `SetScore` would book the gift to whoever is signed in now, so an answer that
            // arrives after a change of player is dropped.
            if (!claim.Ok() || user_id != gateway_.MAuthKey) return;
            const int gift = kDailyGifts[gateway_.GetEngine().Random().bounded(int{kDailyGifts.size()})];
            SetScore({.newvalue = gift, .ShowCoin = true});
        });
}

void CoinLedger::AdsWithCoin() {
    const qint64 amount = gateway_.CoolDown.BeforeRewardedAdsCoinShow;
    const QJsonObject grant{{"coin", amount},
                            {"time", Database::ServerTimestamp()},
                            {"oldcoin", qint64{gateway_.Statics().Coin}}};
    gateway_.Db()
        .Reference(db::kRewardedAdverts)
        .Child(gateway_.MAuthKey)
        .UpdateChildren({{kLastRewardKey, Database::ServerTimestamp()},
                         {db::Path("coinlist", gateway_.Db().NewKey()), grant}})
        .Then(&gateway_, [this, amount](const Result<>& logged) {
            // The coins do not depend on this log: `SetScore` below runs without waiting for it,
            // and a failure is only reported.
            if (logged.Ok()) return;
            const QString message = QString(MyFireBaseAction::MyDeviceType) + '_' + QString::number(amount) +
                                    logged.failure->message;
            gateway_.Errors.SetErrorMessagesCustom(message, error_kind::kRewardLog);
        });
    SetScore({.newvalue = amount});
    if (auto* timer = gateway_.GetEngine().FindComponent<CheckAdsTimer>()) timer->DisableInter();
}

void CoinLedger::CheckAdsTime() {
    gateway_.Db()
        .Reference(db::Path(db::kRewardedAdverts, gateway_.MAuthKey, kLastRewardKey))
        .GetValue()
        .Then(&gateway_, [this](const Result<Snapshot>& read) {
            constexpr qint64 kMinute = 60'000;
            if (!read.Ok()) return;
            // Set before the timer is looked up, so it is kept even in a scene that has none.
            gateway_.CoolDown.NextMin = gateway_.XNexttime;
            auto* timer = gateway_.GetEngine().FindComponent<CheckAdsTimer>();
            if (!timer) return;
            const std::optional<qint64> granted = read.value.Integer();
            // Counts up to the last sign-in, in whole minutes. With 30 minutes between adverts and
            // a grant 12 minutes before the sign-in, 18 are left. A player without a grant has
            // nothing to wait for.
            const qint64 left =
                granted ? gateway_.XNexttime - (gateway_.LastLoginTime - *granted) / kMinute : 0;
            if (left > 0) return timer->WaitMinutes(left);
            timer->EnableScr();
        });
}

// From 500 coins on the reward is 1000, and from 0 to 499 it is 2000. A debt is added on top: at
// -750 the reward is 2750, which leaves the player with 2000.
qint64 CoinLedger::MyRandomCoin() const {
    const qint64 balance = gateway_.Statics().Coin;
    if (balance >= kLowBalance) return kAdvertReward;
    if (balance >= 0) return kLowBalanceReward;
    return std::llround(std::abs(static_cast<float>(balance)) + float{kLowBalanceReward});
}

void CoinLedger::CheckDownloadPoint(const QString& key) const {
    if (!key.contains("Davlo", Qt::CaseInsensitive)) return;
    Engine& engine = gateway_.GetEngine();
    // Every system other than the iPhone gets the Android link.
    const bool iphone = engine.GetSystem() == System::IPhone;
    engine.OpenUrl(engine.GetConfig().Text(iphone ? "links/davlo_iphone" : "links/davlo_android"));
}

}  // namespace koz
