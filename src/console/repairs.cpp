/*
 * Reads and corrects user records in single runs, with the targets taken from operator settings or
 * from the bounds below. Each routine waits on the database through `Job` and logs what came back;
 * a failed read ends it before anything from that read is used. Balances are stored twice, as a
 * number and as its negated copy, so the routines that change one also settle the other. The two
 * that log a record and change it ask for the old state first and only then write.
 */
#include "console/repairs.h"

#include "console/job.h"
#include "console/settings.h"
#include "services/db_paths.h"

namespace koz {
namespace {

// The bound counts as implausible too, since StartAt includes it.
constexpr qint64 kImplausibleBalance = 51'111'244'094;
// Both ends belong to the range: a balance of 499 is raised, one of 500 is left alone.
constexpr qint64 kLowestRaised = -999'999'999'999;
constexpr qint64 kHighestRaised = 499;
constexpr qint64 kRaisedBalance = 2000;
// Raised accounts leave the range, because 2000 lies above 499, so a further run takes up the
// accounts beyond this limit.
constexpr int kRaisedPerRun = 2500;
constexpr int kSoughtRate = 1;
constexpr int kRatersShown = 500;
constexpr int kEntriesShown = 60;

DatabaseQuery UsersBy(Job& job, const char* field) {
    return job.Db.Reference(db::kUsers).OrderByChild(field);
}

// The query and the note are taken by value, so the coroutine keeps its own copies while it waits.
// `job` is a reference and has to outlive the wait.
Routine LogNode(Job& job, DatabaseQuery query, QString failure_note) {
    const Result<Snapshot> node = co_await query.GetValue();
    if (!job.Failed(node, failure_note)) job.Log(node.value.RawJson());
}

// The old value only decides whether to write. For an absent field the transaction gives null,
// which stores nothing, so a record never gains a field here. The function depends on nothing else
// that changes and can be run again on a retry.
Routine setscore(Job& job, QString user_id, qint64 value, QString field) {
    const auto replace = [value](const Snapshot& old) {
        return old.Exists() ? QJsonValue(value) : QJsonValue();
    };
    const Task<Snapshot> change =
        job.Db.Reference(db::kUsers).Child(user_id).Child(field).RunTransaction(&job.Board, replace);
    const Result<Snapshot> changed = co_await change;
    if (!job.Failed(changed, "var bir hata da nedir=>>=>=>=>=>=>=>=>=>=>=>=>"))
        job.Log(field + '=' + changed.value.RawJson());
}

}  // namespace

// The query runs upwards from the bound, so the one account shown is the lowest at or above it,
// not the richest.
Routine GetBigValUsers(Job& job) {
    const Result<Snapshot> found =
        co_await UsersBy(job, user_key::kCoin).StartAt(kImplausibleBalance).LimitToFirst(1).GetValue();
    if (job.Failed(found)) co_return;
    job.Log("bitti");
    for (const Snapshot& user : found.value.Children()) job.Log(user.Key() + ' ' + user.RawJson());
}

Routine ChechRakte(Job& job) {
    job.Log("basladi");
    const Result<Snapshot> raters =
        co_await UsersBy(job, user_key::kRate).EqualTo(kSoughtRate).LimitToFirst(kRatersShown).GetValue();
    if (job.Failed(raters, "faul oldu")) co_return;
    // The count stops at the limit of the query: 500 means at least 500 accounts.
    job.Log(QString::number(raters.value.ChildrenCount()));
    job.Log(raters.value.RawJson());
    job.Log("bitti");
}

Routine ShowUser(Job& job) {
    const auto user_id = job.KeySetting(console_setting::kShownUser);
    if (user_id) co_await LogNode(job, job.Db.Reference(db::kUsers).Child(*user_id), "Hata Var");
}

Routine ShowFriends(Job& job) {
    // The same setting names the target of `secscorerun`.
    const auto user_id = job.KeySetting(console_setting::kScoreUser);
    if (!user_id) co_return;
    job.Log("calisti");
    co_await LogNode(job, job.Db.Reference(db::kFriends).Child(*user_id).LimitToLast(kEntriesShown),
                     QString());
}

Routine ShowUserScoreLog(Job& job) {
    const auto user_id = job.KeySetting(console_setting::kScoreLogUser);
    if (!user_id) co_return;
    job.Log("Basti");
    const Result<Snapshot> entries =
        co_await job.Db.Reference(db::kScoreLog).Child(*user_id).LimitToLast(kEntriesShown).GetValue();
    if (job.Failed(entries)) co_return;
    job.Log("bitti");
    for (const Snapshot& entry : entries.value.Children()) job.Log(entry.RawJson() + "Bos");
}

Routine RemoveMyNodes(Job& job) {
    const auto room = job.KeySetting(console_setting::kRoomKey);
    if (!room) co_return;
    job.WriteLog("Start Remove Chield", status_line::kReady);
    job.WriteLog("Okuyor", status_line::kStatus);
    co_await LogNode(job, job.Db.Reference("player_room").Child(*room), "hata");
}

Routine SetMinCoin(Job& job) {
    job.WriteLog("Set min coin started", "Status_Name");
    const DatabaseQuery too_low = UsersBy(job, user_key::kCoin).StartAt(kLowestRaised).EndAt(kHighestRaised);
    const Result<Snapshot> poor = co_await too_low.LimitToFirst(kRaisedPerRun).GetValue();
    if (job.Failed(poor)) co_return;

    QJsonObject update;
    for (const Snapshot& user : poor.value.Children()) {
        const bool mirrors = MirrorsCoins(user);
        // An account with 120 coins gets 2000, and -2000 as its copy if it mirrors its coins.
        // Otherwise the copy is set to null, which deletes it where there was one.
        update.insert(db::Path(user.Key(), user_key::kCoin), kRaisedBalance);
        update.insert(db::Path(user.Key(), user_key::kNegatedCoin),
                      mirrors ? QJsonValue(-kRaisedBalance) : QJsonValue());
        if (!mirrors && user.HasChild(user_key::kNegatedCoin)) job.Log("sildi");
    }
    // One update carries the fields of all the accounts found, so the number logged below covers
    // the whole group.
    const Result<> raised = co_await job.Db.Reference(db::kUsers).UpdateChildren(update);
    if (job.Failed(raised)) co_return;
    job.WriteLog("Read All Ok", "Status_Name2");
    job.WriteLog(QString::number(poor.value.ChildrenCount()), "SetCountD");
}

Routine UnBlockToUser(Job& job) {
    const auto blocking = job.KeySetting(console_setting::kBlockingUser);
    const auto blocked = job.KeySetting(console_setting::kBlockedUser);
    if (!blocking || !blocked) co_return;
    job.Log("basladi");
    const DatabaseReference list = job.Db.Reference(db::kBlocked).Child(*blocking);
    // The read is started ahead of the removal and awaited after it, so that the log can show the
    // list with the player still on it.
    const Task<Snapshot> read = list.GetValue();
    // The outcome is not tested here: after a failed removal the list is still logged.
    job.Failed(co_await list.Child(*blocked).RemoveValue());

    const Result<Snapshot> before = co_await read;
    if (job.Failed(before, "hata")) co_return;
    job.Log("bitti");
    job.Log(before.value.RawJson());
    for (const Snapshot& entry : before.value.Children()) job.Log(entry.Key());
}

Routine GetEmailToUser(Job& job) {
    const auto user_id = job.KeySetting(console_setting::kCoinUser);
    const auto coins = job.CoinSetting(console_setting::kCoinValue);
    if (!user_id || !coins) co_return;
    job.Log("basladi");
    const DatabaseReference user = job.Db.Reference(db::kUsers).Child(*user_id);
    const Task<Snapshot> read = user.GetValue();
    // Both fields go in one update, so a setting of 750 stores 750 and -750 together. Unlike
    // `secscorerun`, this also creates fields that the record lacks.
    const QJsonObject balance{{user_key::kCoin, *coins}, {user_key::kNegatedCoin, -*coins}};
    job.Failed(co_await user.UpdateChildren(balance));

    const Result<Snapshot> before = co_await read;
    if (job.Failed(before, "hata")) co_return;
    job.Log("bitti");
    job.Log(before.value.RawJson());
}

Routine secscorerun(Job& job) {
    const auto user_id = job.KeySetting(console_setting::kScoreUser);
    const auto coins = job.CoinSetting(console_setting::kScoreValue);
    if (!user_id || !coins) co_return;
    job.WriteLog("Puan Değiştirme Çalıştı", "writelog");
    // Two transactions, one after the other: with 750 the balance becomes 750 and then the copy
    // -750.
    co_await setscore(job, *user_id, *coins, user_key::kCoin);
    co_await setscore(job, *user_id, -*coins, user_key::kNegatedCoin);
}

}  // namespace koz
