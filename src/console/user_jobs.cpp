/*
 * Works through user records one at a time: it names accounts that have no name, applies a queue
 * of balance changes and tallies connection errors. `SetGuestName` builds the name from the guest
 * number in the record, or has `GetMyGuestQueue` draw a new one. `ReScoreUpdate` takes the first
 * entry of the queue again and again, and `setscoreN` removes that entry in the same write that
 * changes the balance, so an entry is neither paid twice nor lost. `SearchError` only reads.
 */
#include "console/user_jobs.h"

#include "console/job.h"
#include "console/settings.h"
#include "engine/engine.h"
#include "services/db_paths.h"
#include "services/gateway.h"
#include "services/login_params.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr auto kCoinSends = "errorlist/sendcoinfirnewx";
constexpr auto kConnectionErrors = "errorlist/OnConnectionFail";
constexpr int kTalliedReports = 2000;

// The number "42" gives the guest word followed by ".42", and the short name is derived from that.
QJsonObject GuestNames(const QString& number) {
    const QString name = QString(kGuestWord) + '.' + number;
    return {{user_key::kName, name}, {user_key::kShortName, SplitPlayerName(name)}};
}

// Only the given fields are written; the rest of the record stays as it is.
Task<> UpdateUser(Job& job, const QString& user_id, const QJsonObject& fields) {
    return job.Db.Reference(db::kUsers).Child(user_id).UpdateChildren(fields);
}

// The balance changes and the entry goes in one write, and only if nobody has touched either meanwhile.
// After a conflict the entry is simply first in line again.
Routine setscoreN(Job& job, Snapshot entry, Snapshot user) {
    const QString entry_path = db::Path(kCoinSends, entry.Key());
    const QString coin_path = db::Path(db::kUsers, user.Key(), user_key::kCoin);
    const Snapshot coin = user.Child(user_key::kCoin);
    QJsonObject update = RemovalOf(QStringList(entry_path));
    // A user with neither a balance nor a mirrored copy is given none: the update then just
    // removes the entry.
    if (coin.Exists() || MirrorsCoins(user)) {
        const auto delta = entry.Child(user_key::kCoin).Integer();
        qint64 balance = 0;
        // The entry stays in the queue if the change or the balance is not an integer or the sum
        // overflows. The smallest qint64 is refused as well, because it has no positive
        // counterpart and could not be negated for the copy.
        if (!delta || !coin.Integer() || qAddOverflow(*coin.Integer(), *delta, &balance) ||
            balance == std::numeric_limits<qint64>::min())
            co_return job.Fail("Uygulanamadı: " + entry_path);
        // A balance of 1500 and a change of -200 store 1300, with -1300 as the copy.
        update.insert(coin_path, balance);
        if (MirrorsCoins(user))
            update.insert(db::Path(db::kUsers, user.Key(), user_key::kNegatedCoin), -balance);
    }

    // These are the values the sum was made from; the write is refused if either differs by now.
    const QJsonObject unchanged{{coin_path, coin.Value()}, {entry_path, entry.Value()}};
    const Result<> paid = co_await job.Db.Root().UpdateChildrenIf(unchanged, update);
    // This has to come before `job.Failed`: a conflict is no failure of the job, and a recorded
    // failure would end the loop in `ReScoreUpdate`.
    if (paid.failure && paid.failure->code == database_error::kConflict) co_return;
    if (job.Failed(paid, "var bir hata da nedir=>>=>=>=>=>=>=>=>=>=>=>=>")) co_return;
    job.Log("Yeni Hali " + coin_path + '=' + QString::number(update.value(coin_path).toInteger()));
    job.Log("sildi");
}

// Counts, in the order in which their keys first came.
class Tally {
public:
    // Gives the new count.
    int Add(const QString& key) {
        // The key is noted before the count is raised, as the next line creates it in the hash.
        if (!counts_.contains(key)) order_.append(key);
        return ++counts_[key];
    }
    qsizetype Size() const { return order_.size(); }
    void Log(Job& job, const QString& before_key, const QString& before_count) const {
        for (const QString& key : order_)
            job.Log(before_key + key + before_count + QString::number(counts_[key]));
    }

private:
    QStringList order_;
    QHash<QString, int> counts_;
};

}  // namespace

Routine SetGuestName(Job& job) {
    job.Log("basladi");
    const Result<Snapshot> nameless =
        co_await job.Db.Reference(db::kUsers).OrderByChild(user_key::kName).EqualTo("").GetValue();
    if (job.Failed(nameless)) co_return;
    job.Log("bitti");
    job.Log(QString::number(nameless.value.ChildrenCount()));

    // One after another: transactions side by side on the one counter would keep undoing each other.
    for (const Snapshot& user : nameless.value.Children()) {
        job.Log(user.RawJson());
        const QString number = user.Child(user_key::kGuestId).Text();
        // A missing number and a zero both mean that the account has yet to get one.
        if (number.isEmpty() || number == "0") {
            co_await GetMyGuestQueue(job, user.Key());
        } else {
            const Task<> naming = UpdateUser(job, user.Key(), GuestNames(number));
            // A failure is noted under the user's key, and the loop goes on with the next account.
            job.Failed(co_await naming, user.Key());
        }
    }
}

Routine GetMyGuestQueue(Job& job, QString user_id) {
    const Result<Snapshot> number =
        co_await MyFireBaseAction::Instance(job.Board.GetEngine()).Users.NextGuestNumber();
    if (job.Failed(number, "Hata Verdi")) co_return;
    QJsonObject fields = GuestNames(number.value.Text());
    // The number is stored as the value received, not as the text used in the name.
    fields.insert(user_key::kGuestId, number.value.Value());
    const Result<> named = co_await UpdateUser(job, user_id, fields);
    if (!job.Failed(named, user_id)) job.Log("NewGuestId=>" + number.value.Text());
}

Routine RenumberGuest(Job& job) {
    if (const auto user_id = job.KeySetting(console_setting::kGuestUser))
        co_await GetMyGuestQueue(job, *user_id);
}

Routine ReScoreUpdate(Job& job) {
    const DatabaseReference entries = job.Db.Reference(kCoinSends);
    // Ends when the queue is empty or at the first failure. An entry that cannot be applied stays
    // first in line, so without this test it would be tried forever.
    while (!job.FirstFailure()) {
        job.Log("calistii");
        const Result<Snapshot> first = co_await entries.LimitToFirst(1).GetValue();
        if (job.Failed(first) || first.value.ChildrenCount() == 0) co_return;

        const Snapshot entry = first.value.Children().front();
        const QString user_id = entry.Child("authkey").Text();
        const Result<Snapshot> user = co_await job.Db.Reference(db::kUsers).Child(user_id).GetValue();
        if (job.Failed(user, "Hata Var")) co_return;
        if (user.value.Exists()) {
            co_await setscoreN(job, entry, user.value);
        } else {
            // The entry names a user who has no record, so it is dropped to let the next one come
            // first.
            const Result<> removed = co_await entries.Child(entry.Key()).RemoveValue();
            if (!job.Failed(removed, "hata")) job.Log("sildi");
        }
    }
}

Routine SearchError(Job& job) {
    job.Log("basladi");
    const Result<Snapshot> reports =
        co_await job.Db.Reference(kConnectionErrors).LimitToLast(kTalliedReports).GetValue();
    if (job.Failed(reports)) co_return;
    job.Log("bitti");
    job.Log(QString::number(reports.value.ChildrenCount()));

    Tally by_user_and_message, by_message, users_by_message, users;
    for (const Snapshot& report : reports.value.Children()) {
        // The sender is the report's first child, so a report without children has nothing to
        // count.
        if (report.ChildrenCount() == 0) continue;
        const Snapshot sender = report.Children().front();
        const QString message = sender.Child("messages").Text();
        // A count of 1 means that this user sends this message for the first time. If A reports
        // "timeout" twice and B once, `by_message` reaches 3 but `users_by_message` 2.
        if (by_user_and_message.Add(sender.Key() + '_' + message) == 1) users_by_message.Add(message);
        by_message.Add(message);
        users.Add(sender.Key());
        if (job.Board.GetEngine().GetConfig().Matches(console_setting::kErrorUser, sender.Key()))
            job.Log(report.RawJson());
    }
    by_user_and_message.Log(job, "UserId_ErrorMessage=>", "Total Error=>");
    by_message.Log(job, {}, "Total Error=>");
    users_by_message.Log(job, {}, "=>Total Error Difrent User=>");
    job.Log("All Diffrent User=>" + QString::number(users.Size()));
}

}  // namespace koz
