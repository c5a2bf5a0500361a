#include "console/ranking.h"

#include <cmath>
#include <deque>
#include <map>

#include "console/job.h"
#include "services/db_paths.h"
#include "services/login_params.h"

namespace koz {
namespace {

constexpr int kLeaders = 100;
// What one frame puts into an update, so that the frame stays short. The characters are well within one
// update's limit, however they encode.
constexpr int kUsersPerUpdate = 500;
// Each record seen becomes its row at once, and is let go, so that no frame frees a window's worth.
constexpr std::size_t kUsersSeenPerFrame = 500;
constexpr qsizetype kUsersRankedTogether = 5000;
constexpr qsizetype kUpdateCharacters = 100'000;
// A frame that makes no rows has time for a second update.
constexpr int kUpdatesPerFrame = 1;
constexpr int kUpdatesPerFreeFrame = 2;
// Enough updates under way that the server always has the next ones, and may commit several together.
constexpr std::size_t kUpdatesUnderWay = 10;

constexpr auto kStateLine = "StatusObj";
constexpr auto kFoundLine = "FindChieldCount";
constexpr auto kGuestLine = "DeleteObjX";
constexpr auto kPassedOverLine = "PassedOver";
// Each record passed over gets a line of its own up to here; the log has them all.
constexpr int kListedPassedOver = 20;

// A user record's fields, looked up once. A field that is not text reads as its JSON, as a snapshot's would.
class Record {
public:
    static constexpr double kExactDigits = 1e15;

    explicit Record(const Snapshot& user) : fields_(user.Value().toObject()) {}

    bool Has(const char* key) const { return !fields_.value(QLatin1StringView(key)).isUndefined(); }
    QString Text(const char* key) const {
        const QJsonValue field = fields_.value(QLatin1StringView(key));
        if (field.isString()) return field.toString();
        // Balances are whole numbers, which need no JSON text to be written.
        if (const double number = field.toDouble();
            number != 0 && std::abs(number) < kExactDigits && number == std::trunc(number)) {
            return QString::number(static_cast<qint64>(number));
        }
        return Snapshot({}, field).Text();
    }

    bool IsGuest() const { return Text(user_key::kName).contains(kGuestWord); }
    bool IsRankable() const {
        return Database::IsValidKey(Text(user_key::kUserId)) && Has(user_key::kName) && Has(user_key::kCoin);
    }

private:
    QJsonObject fields_;
};

// An account's ranking row. A row goes whole: the server stores it in a few statements, where each child on
// its own would cost several.
struct Row {
    Row() = default;
    Row(const QString& user_id, const Record& user, qint64 rank)
        : path(db::Path(db::kWorldRanking, user_id)),
          values{{user_key::kRank, rank}},
          characters(path.size()) {
        const auto copy = [&](const char* from, const char* to) {
            if (!user.Has(from)) return;
            const QString text = user.Text(from);
            values.insert(QLatin1StringView(to), text);
            characters += qsizetype(std::strlen(to)) + text.size();
        };
        for (const char* key : {user_key::kCoin, user_key::kUserId, user_key::kName, user_key::kFacebookId})
            copy(key, key);
        copy(user.Has(user_key::kPicture) ? user_key::kPicture : user_key::kFacebookId, user_key::kPicture);
    }

    QString path;
    QJsonObject values;
    qsizetype characters = 0;
};

class Rebuild {
public:
    explicit Rebuild(Job& job) : job_(job), walk_(job.Walk) {}

    Routine Run();

private:
    static bool Follows(const WindowsAhead& ahead);
    bool Found(const RankingWindow& window, Result<Snapshot> read, std::vector<Snapshot>& users);
    void Reached(const RankingWindow& window);
    // Whether the walk goes on after this empty window.
    bool PassEmpty(const RankingWindow& window, bool exists);
    // The rows of a group of windows, in the order of their keys. Rows sent in that order lie together in
    // the server's storage, so that an update touches few pages; each row is sorted in as it is made.
    using Rows = std::multimap<QString, Row>;
    struct Prepared {
        Rows ranked;
        QStringList leaders;
    };
    // A group whose rows are sent, with some of its updates maybe still under way.
    struct Sent {
        qint64 ranked;
        QStringList leaders;
        qint64 next_start;
    };

    Routine Prepare(std::vector<Snapshot> users);
    void StartSending(qint64 next_start);
    void SendSome(int updates = kUpdatesPerFrame);
    void SendUpdate();
    bool IsSent() const { return sending_.empty() || job_.FirstFailure(); }
    Routine Settle();
    void DropGuest(const Snapshot& user);
    void PassOver(const Snapshot& user);
    Routine Finish(bool exists);
    Routine PublishLeaders();
    void Show(const QString& state) { job_.WriteLog(state, kStateLine); }

    Job& job_;
    RankingWalk& walk_;
    int passed_over_ = 0;
    Prepared prepared_;
    Rows sending_;
    std::deque<Task<>> writes_;
    std::optional<Sent> sent_;
};

// The windows are read ahead of the ranking. Windows with records that follow one another are ranked
// together up to a few thousand accounts, so that a stretch of small windows costs one round of updates,
// and a group is made ready while the one before is sent and written: each frame does a little of both, so
// that the server always has the next update and no frame does much. The walk moves past a group once its
// rows are written; nothing of a group is sent before the one before is written.
Routine Rebuild::Run() {
    if (walk_.orderval > 0) job_.Log("Sıralamayı baştan kurmak için oyunu yeniden başlatın.");
    job_.WriteLog("Atlanan=>0", kPassedOverLine);
    WindowReader reader(job_.Db, &job_.Board, walk_.orderval);
    while (true) {
        for (; !reader.HasNext(); co_await NextFrame()) SendSome(kUpdatesPerFreeFrame);
        WindowsAhead ahead = reader.TakeNext();
        if (!Follows(ahead)) co_await Settle();
        if (job_.FirstFailure()) co_return;
        for (const RankingWindow& window : ahead.empty) {
            Reached(window);
            if (!PassEmpty(window, ahead.empty_exists)) co_return co_await Finish(ahead.empty_exists);
        }
        if (!ahead.window) co_return;
        std::vector<Snapshot> users;
        const bool exists = ahead.users.value.Exists();
        if (!Found(*ahead.window, std::move(ahead.users), users)) co_return;
        if (users.empty()) {
            if (!PassEmpty(*ahead.window, exists)) co_return co_await Finish(exists);
            continue;
        }
        RankingWindow last = *ahead.window;
        while (std::ssize(users) < kUsersRankedTogether && reader.HasNext() && Follows(reader.Next())) {
            WindowsAhead following = reader.TakeNext();
            last = *following.window;
            Found(last, std::move(following.users), users);
        }
        co_await Prepare(std::move(users));
        co_await Settle();
        if (job_.FirstFailure()) co_return;
        StartSending(last.end + 1);
    }
}

// A window with records right after the last one.
bool Rebuild::Follows(const WindowsAhead& ahead) {
    return ahead.empty.empty() && ahead.window && ahead.users.Ok() && ahead.users.value.ChildrenCount() > 0;
}

// Whether the window's read succeeded. Adds its records to `users`, which then hold them alone.
bool Rebuild::Found(const RankingWindow& window, Result<Snapshot> read, std::vector<Snapshot>& users) {
    Reached(window);
    if (job_.Failed(read)) return false;
    if (read.value.Exists())
        job_.WriteLog("Bulunan=>" + QString::number(read.value.ChildrenCount()), kFoundLine);
    std::ranges::move(read.value.Children(), std::back_inserter(users));
    return true;
}

void Rebuild::Reached(const RankingWindow& window) {
    Show("All Rank Started");
    job_.WriteLog("Order Total=>" + QString::number(walk_.CountUsers), "FindTotalUser");
    job_.WriteLog({}, kFoundLine);
    job_.WriteLog({}, kGuestLine);
    job_.WriteLog("Percent=>" + QString::number(window.percent), "Percent");
    job_.WriteLog("Split=>" + QString::number(window.split), "PercentSplit");
    job_.WriteLog("Bakıyor ilk =>" + QString::number(window.start), "OrderFirst");
    job_.WriteLog("Bakıyor Son=>" + QString::asprintf("%.2lld", window.end), "OrderLast");
    Show("okuma bitti");
}

bool Rebuild::PassEmpty(const RankingWindow& window, bool exists) {
    if (window.start > 0) return false;
    Show(exists ? "Bulamadi Girdi A" : "Bulamadi Girdi B");
    walk_.orderval = window.end + 1;
    return true;
}

// A record that cannot be ranked is passed over and gets no rank. The numbers go on from the group sent
// before, which is written by the time this one is sent.
Routine Rebuild::Prepare(std::vector<Snapshot> users) {
    prepared_ = {};
    Rows& ranked = prepared_.ranked;
    const qint64 first_rank = walk_.CountUsers + (sent_ ? sent_->ranked : 0);
    for (std::size_t next = 0; next < users.size();) {
        for (const std::size_t end = std::min(users.size(), next + kUsersSeenPerFrame); next < end; ++next) {
            const Snapshot seen = std::exchange(users[next], {});
            const Record user(seen);
            if (user.IsGuest()) {
                DropGuest(seen);
            } else if (const QString user_id = user.Text(user_key::kUserId); user.IsRankable()) {
                const qint64 rank = first_rank + std::ssize(ranked);
                Row row(user_id, user, rank);
                ranked.emplace(row.path, std::move(row));
                if (rank <= kLeaders) prepared_.leaders.append(user_id);
            } else {
                PassOver(seen);
            }
        }
        SendSome();
        if (next < users.size()) co_await NextFrame();
    }
}

// The prepared group goes out over the next frames, a little in each, through `SendSome`.
void Rebuild::StartSending(qint64 next_start) {
    Show("güncellemeye girdi");
    sent_ = {std::ssize(prepared_.ranked), std::move(prepared_.leaders), next_start};
    sending_ = std::exchange(prepared_.ranked, {});
}

// Takes in the writes that have ended, and sends the next updates while there is room for them. Stops at
// the first failure.
void Rebuild::SendSome(int updates) {
    for (; !writes_.empty() && writes_.front().IsCompleted(); writes_.pop_front())
        job_.Failed(writes_.front().GetResult());
    for (; updates > 0 && !IsSent() && writes_.size() < kUpdatesUnderWay; --updates) SendUpdate();
}

void Rebuild::SendUpdate() {
    QJsonObject values;
    qsizetype characters = 0;
    // A row sent is let go, so that its memory is freed with its update.
    for (int taken = 0; !sending_.empty() && taken < kUsersPerUpdate && characters < kUpdateCharacters;
         ++taken) {
        const Row row = std::move(sending_.extract(sending_.begin()).mapped());
        values.insert(row.path, row.values);
        characters += row.characters;
    }
    writes_.push_back(job_.Db.Root().UpdateChildren(values));
}

// The walk moves past a group only when every row of it is written, so a group that failed gets the same
// ranks next time.
Routine Rebuild::Settle() {
    for (SendSome(kUpdatesPerFreeFrame); !IsSent() || !writes_.empty(); SendSome(kUpdatesPerFreeFrame))
        co_await NextFrame();
    if (!sent_) co_return;
    const Sent sent = *std::exchange(sent_, std::nullopt);
    if (job_.FirstFailure()) co_return Show("hata");
    Show("güncelleme tamamlandı");
    walk_.CountUsers += sent.ranked;
    walk_.leaders.append(sent.leaders);
    walk_.orderval = sent.next_start;
}

void Rebuild::DropGuest(const Snapshot& user) {
    const auto report = [&board = job_.Board, user](const Result<>& removed) {
        board.WriteLog(removed.Ok() ? "sildi" : "silemedi" + user.RawJson(), kGuestLine);
    };
    job_.Db.Reference(db::Path(db::kUsers, user.Key(), user_key::kNegatedCoin))
        .RemoveValue()
        .Then(&job_.Board, report);
}

// A player can reduce its own record to anything. That costs it its place, and nobody else theirs.
void Rebuild::PassOver(const Snapshot& user) {
    const QString entry = "anormal" + user.RawJson() + ' ' + db::Path(db::kUsers, user.Key());
    job_.Log(entry);
    if (++passed_over_ <= kListedPassedOver)
        job_.WriteLog(entry, kPassedOverLine + QString::number(passed_over_));
    job_.WriteLog("Atlanan=>" + QString::number(passed_over_), kPassedOverLine);
}

Routine Rebuild::Finish(bool exists) {
    co_await PublishLeaders();
    if (job_.FirstFailure()) co_return Show("hata");
    Show(exists ? "Sıralama Bitti3" : "Sıralama Bitti2");
}

// From the rows as they stand now, so that an account deleted since its window stays out.
Routine Rebuild::PublishLeaders() {
    std::vector<Task<Snapshot>> reads;
    for (const QString& user_id : std::as_const(walk_.leaders))
        reads.push_back(job_.Db.Reference(db::kWorldRanking).Child(user_id).GetValue());

    QJsonObject places;
    for (const Task<Snapshot>& read : reads) {
        const Result<Snapshot> row = co_await read;
        if (job_.Failed(row)) co_return;
        const auto rank = row.value.Child(user_key::kRank).Integer();
        if (!rank || *rank > kLeaders) continue;
        places.insert(QString::number(*rank), QJsonObject{{row.value.Key(), row.value.Value()}});
    }
    job_.Failed(co_await job_.Db.Reference(db::kWorldTop).SetValue(places));
}

}  // namespace

Routine SetAllRank(Job& job) {
    Rebuild rebuild(job);
    co_await rebuild.Run();
}

}  // namespace koz
