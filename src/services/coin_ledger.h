#pragma once

#include <QJsonObject>
#include <QString>

#include "engine/routine.h"

namespace koz {

class DatabaseReference;
class MyFireBaseAction;
class Snapshot;

// One change of the balance, from its first try to its confirmation.
struct CoinChange {
    qint64 newvalue = 0;  // What to add.
    bool ShowCoin = false;
    bool HideProgress = false;  // The caller holds the modal open, and no resend is offered.
    QString loguserid{};
    QString roomname = "empty";
    QString push_id{};  // Of its score-log entry.
    int attempt = 0;
    bool CustomResend = false;  // This try comes from the resend dialog.

    // Filled in by the first try, unless the booking named the user. However many tries reach the database,
    // `user` is paid once.
    QString user{};
    QString once{};
    QString session{};  // Of the first try.

    bool IsLogged() const { return !push_id.isEmpty(); }
};

// What a match costs or pays, as the score log records it.
struct MatchCoins {
    qint64 Value = 0;
    QString RoomName{};
    int GameCount = 0;   // Hands.
    QString Proccess{};  // The reason.
};

// Every change of the signed-in player's coins: match results, the daily gift and rewarded adverts.
class CoinLedger {
public:
    static constexpr qint64 kLowBalance = 500;  // With less, a player can join no room.
    static constexpr qint64 kAdvertReward = 1000;
    static constexpr qint64 kLowBalanceReward = 2000;
    static constexpr double kAwayLimit = 600;  // Seconds that a change waits for its player to sign in again.

    explicit CoinLedger(MyFireBaseAction& gateway) : gateway_(gateway) {}

    // Adds to the balance by a transaction. A gain that fails gets seven tries; a charge gets one. A sum
    // beyond 64 bits changes nothing, and is reported at once.
    void SetScore(CoinChange change);
    // The same, with an entry in the score log. A lost connection must not part the two, so here a request
    // without an answer has not failed: it waits for its player to be back, and uses up no try. A player
    // who stays signed out for `kAwayLimit` loses the change, which is reported.
    // Without `show_coin` the local balance is the caller's job.
    void RemoveCoin(const MatchCoins& coins, bool show_coin) { RemoveCoin(coins, show_coin, HolderNow()); }
    // Whose change it is, and under which sign-in the phone booked it: for a change that reaches the database
    // later, so that a sign-in meanwhile, which reads the balance without it, is known of.
    struct Holder {
        QString user{};
        QString session{};
    };
    Holder HolderNow() const;
    void RemoveCoin(const MatchCoins& coins, bool show_coin, const Holder& holder);
    void CheckDayGiftPoint(const QString& date, const QString& user_id);
    // The sign-in of this session has read the balance from the user record.
    void BalanceRead();
    // Adds to the local balance only, and shows the amount.
    void ShowChange(qint64 delta) const;

    // Grants the coins promised for a rewarded advert, and starts the cool-down.
    void AdsWithCoin();
    // Works out what is left of the cool-down from the last grant's time.
    void CheckAdsTime();
    // What the next rewarded advert is worth: more for the poor, and enough to clear a debt.
    qint64 MyRandomCoin() const;

    // Opens the store page of the game that a cross-promotion key names, if it has one.
    void CheckDownloadPoint(const QString& key) const;

private:
    struct Try;

    Routine Send(CoinChange change);
    Routine ReSendScore(CoinChange change);
    void Breadcrumb(const QString& crumb) const;
    Routine WriteLog(DatabaseReference entry, QJsonObject values, QString user);
    bool WasCutOff(const Failure& failure, const QString& session) const;
    bool IsSignedIn(const QString& user) const;
    bool IsBack(const QString& user, const QString& session) const;
    // Until the player is signed in, or has been away for too long; see `IsBack`.
    Routine AwaitUser(QString user, QString session);
    Task<Snapshot> Transact(const CoinChange& change, const std::shared_ptr<Try>& seen);
    void Confirm(const CoinChange& change, const Try& seen, const Snapshot& balance);
    // `counted` when the phone has read the balance with the change in it, `lost` when it has read it without
    // the change and without what the caller took from it.
    void Mirror(const CoinChange& change, bool counted, bool lost) const;
    void AddToBalance(qint64 delta) const;
    void GiveUp(const CoinChange& change, const Try& seen, const Failure& failure);
    void Report(const char* kind, const CoinChange& change, const Try& seen, const Failure* failure);

    MyFireBaseAction& gateway_;
    QString balance_read_in_{};  // The session whose sign-in has read the balance.
};

}  // namespace koz
