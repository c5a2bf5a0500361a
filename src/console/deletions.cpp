/*
 * Works through the requests to delete accounts. `DeleteUser` takes the server's time, reads up to
 * 2500 requests and the top list, and starts one decision for each request. `Serve` finds the
 * account, `DeleteUserId` weighs its last sign-in against the request and the clock, and then the
 * request is dropped, left in the database for a later pass, or carried out by `Anonymise`. The
 * decisions share the pass's members, and the pass stays alive in `DeleteUser` until it is
 * finished.
 */
#include "console/deletions.h"

#include "console/job.h"
#include "services/db_paths.h"

namespace koz {
namespace {

constexpr int kRequestsPerPass = 2500;
constexpr int kIdleDays = 30;
constexpr qint64 kMillisecondsPerSecond = 1000;
constexpr qint64 kMillisecondsPerDay = 86'400'000;

// The node that keeps a mark for each anonymised account.
constexpr auto kAnonymised = "deleteok";
constexpr std::array kIdentifyingFields = {user_key::kName, user_key::kShortName, user_key::kFacebookId,
                                           user_key::kEmail, user_key::kPicture};

// Requests from outside the game name a Facebook account, or spell the time with a capital.
constexpr auto kFacebookRequest = "userid";
constexpr auto kOutsideTime = "Time";

struct Request {
    QString Path() const { return db::Path(db::kDeletions, key); }

    QString key;
    // The account's id: the entry's own key or, for a Facebook request, the owner found through
    // the Facebook id.
    QString user_id;
    bool from_facebook = false;
    Snapshot time{};  // Seconds from Facebook, otherwise milliseconds. A plain request has none.
};

class DeletionPass {
public:
    explicit DeletionPass(Job& job) : job_(job), root_(job.Db.Root()) {}

    Routine UpdateTimeAndRun();

private:
    Routine Run();
    Routine Serve(Snapshot entry);
    Routine DeleteUserId(Request request);
    Routine Anonymise(Request request, QJsonValue last_login);
    QStringList DeleteUserAllFriend(const Snapshot& friends);
    Routine Drop(QStringList requests, QString note);

    Job& job_;
    const DatabaseReference root_;
    // In milliseconds. If the value read is no integer this is 0, the days since a sign-in come
    // out as zero or less, and no account is anonymised.
    qint64 server_time_ = 0;
    std::vector<Snapshot> top_places_;
};

// If only the write fails, an earlier time is read, and that can only make a request wait longer.
Routine DeletionPass::UpdateTimeAndRun() {
    const DatabaseReference node = job_.Db.Reference(db::kServerTime);
    // The server fills in its own time, which is then read back, so this machine's clock plays no
    // part.
    co_await node.SetValue(Database::ServerTimestamp());
    const Result<Snapshot> time = co_await node.GetValue();
    if (job_.Failed(time, "Hata=>")) co_return;
    server_time_ = time.value.Integer().value_or(0);
    co_await Run();
}

Routine DeletionPass::Run() {
    const Task<Snapshot> top_read = root_.Child(db::kWorldTop).GetValue();
    const Result<Snapshot> entries =
        co_await root_.Child(db::kDeletions).LimitToFirst(kRequestsPerPass).GetValue();
    const Result<Snapshot> top = co_await top_read;
    // Both reads are needed before anything is decided: without the top list an anonymised account
    // would keep its place there.
    if (job_.Failed(entries, "Hata=>") || job_.Failed(top, "Hata=>")) co_return;

    top_places_ = top.value.Children();
    std::vector<Routine> decisions;
    for (const Snapshot& entry : entries.value.Children()) decisions.push_back(Serve(entry));
    co_await job_.Together(std::move(decisions));
}

// Takes the entry by value, since the coroutine can go on after the loop that started it has
// ended.
Routine DeletionPass::Serve(Snapshot entry) {
    Request request{entry.Key(), entry.Key()};
    if (const Snapshot facebook = entry.Child(kFacebookRequest); facebook.Exists()) {
        const QString facebook_id = facebook.Child("user_id").Text();
        if (facebook_id.isEmpty()) co_return;
        const Result<Snapshot> owner = co_await root_.Child(db::kFacebookIds).Child(facebook_id).GetValue();
        if (job_.Failed(owner, request.Path())) co_return;
        // No account belongs to this Facebook id, so nothing is left to delete and the request
        // goes.
        if (!owner.value.Exists()) {
            co_await Drop(QStringList(request.Path()), "Kullanıcı Yok>" + facebook_id);
            co_return;
        }
        request.user_id = owner.value.Text();
        request.from_facebook = true;
        request.time = facebook.Child("issued_at");
    } else {
        // The spelling from outside is preferred. With neither field present the time stays empty,
        // which marks a plain request.
        request.time = entry.Child(entry.HasChild(kOutsideTime) ? kOutsideTime : deletion_key::kTime);
    }
    co_await DeleteUserId(request);
}

Routine DeletionPass::DeleteUserId(Request request) {
    const Result<Snapshot> user = co_await root_.Child(db::kUsers).Child(request.user_id).GetValue();
    if (job_.Failed(user, request.Path())) co_return;
    if (!user.value.Exists()) {
        // For a request from the game both paths are the same. For one from Facebook the second
        // also takes a request filed under the account's own id.
        const QStringList both{request.Path(), db::Path(db::kDeletions, request.user_id)};
        co_await Drop(both, "Kullanıcı Yok>" + request.user_id);
        co_return;
    }

    job_.Log("Kullanıcı Bulundu=>" + user.value.RawJson());
    const Snapshot last_login = user.value.Child(user_key::kLastLogin);
    const qint64 signed_in = last_login.Integer().value_or(-1);
    const auto requested = request.time.Integer();
    // Without a last sign-in, or with a requested time that is text but no integer, nothing can be
    // compared, so the request stays. A request with no time at all passes.
    if (signed_in < 0 || (!requested && !request.time.Text().isEmpty())) co_return job_.Log("tarih yok");

    // Whole days, rounded down: 29 days and 23 hours count as 29, so the account still waits.
    const qint64 days = (server_time_ - signed_in) / kMillisecondsPerDay;
    const qint64 unit = request.from_facebook ? kMillisecondsPerSecond : 1;
    // A sign-in after the request cancels it. For Facebook the sign-in is cut to seconds first:
    // 1,700,000,000,500 ms becomes 1,700,000,000, which is not later than a request at that
    // second, so the request stands. A plain request skips this test and depends on the days
    // alone.
    if (requested && signed_in / unit > *requested) {
        const QString note =
            QString("Sil dedikten sonra girmiş") + (request.from_facebook ? " facebook" : "");
        co_await Drop(QStringList(request.Path()), note);
    } else if (days < kIdleDays) {
        job_.Log("30 günü dolmadı");
        job_.Log(QString::number(days) + " gün geçti");
    } else {
        co_await Anonymise(request, last_login.Value());
    }
}

// One write that takes the request with it, unless the player has signed in since the decision.
Routine DeletionPass::Anonymise(Request request, QJsonValue last_login) {
    const QString id = request.user_id;
    const Result<Snapshot> friends = co_await root_.Child(db::kFriends).Child(id).GetValue();
    // Nothing has been written yet, so a failure here leaves the account and its request as they
    // were.
    if (job_.Failed(friends, "Kullanıcı arkadaş silmede hata oldu")) co_return;

    QStringList removed = DeleteUserAllFriend(friends.value);
    removed << request.Path() << db::Path(db::kUsers, id, user_key::kNegatedCoin)
            << db::Path(db::kWorldRanking, id) << db::Path(db::kPresence, id);
    // A place holds the player's id one level below its own key, so the whole list is searched.
    for (const Snapshot& place : top_places_) {
        if (place.HasChild(id)) removed << db::Path(db::kWorldTop, place.Key(), id);
    }
    QJsonObject update = RemovalOf(removed);
    // These are blanked, not removed: the account's record stays, with its other fields.
    for (const char* field : kIdentifyingFields) update.insert(db::Path(db::kUsers, id, field), "");
    update.insert(db::Path(kAnonymised, id, "isdelete"), true);

    // The value as it was read for the decision, not the integer taken from it, so that it is
    // compared in the form in which it is stored.
    const QJsonObject still_away{{db::Path(db::kUsers, id, user_key::kLastLogin), last_login}};
    const Result<> written = co_await root_.UpdateChildrenIf(still_away, update);
    if (!job_.Failed(written, request.Path())) job_.Log("Silindi=>" + id);
}

// The paths of the friendships and of the requests between the friends, in both directions.
QStringList DeletionPass::DeleteUserAllFriend(const Snapshot& friends) {
    QStringList paths;
    for (const Snapshot& other : friends.Children()) {
        job_.Log("Silinecek Arkadas" + other.Key());
        // Four paths for each friend. For user A and friend B they are A/B and B/A, once under the
        // friendships and once under the requests.
        for (const char* list : {db::kFriends, db::kFriendRequests})
            paths << db::Path(list, friends.Key(), other.Key()) << db::Path(list, other.Key(), friends.Key());
    }
    return paths;
}

// `requests` must not be empty, since its first path names the request if the write fails.
Routine DeletionPass::Drop(QStringList requests, QString note) {
    const Result<> removed = co_await root_.UpdateChildren(RemovalOf(requests));
    if (!job_.Failed(removed, requests.front())) job_.Log(note);
}

}  // namespace

Routine DeleteUser(Job& job) {
    DeletionPass pass(job);
    co_await pass.UpdateTimeAndRun();
}

}  // namespace koz
