#include "console/ranking.h"

#include <deque>

#include "console/job.h"
#include "console/ranking_rows.h"
#include "services/db_paths.h"

namespace koz {
namespace {

constexpr int kLeaders = 100;
constexpr qsizetype kUsersRankedTogether = 5000;
// What a frame sends, and what it takes in of what a group gives besides rows, so that the frame stays short.
constexpr int kUpdatesPerFrame = 3;
constexpr int kRecordsNotedPerFrame = 500;
// Enough updates under way that the server always has the next ones, and may commit several together.
constexpr std::size_t kUpdatesUnderWay = 10;

constexpr auto kStateLine = "StatusObj";
constexpr auto kFoundLine = "FindChieldCount";
constexpr auto kGuestLine = "DeleteObjX";
constexpr auto kPassedOverLine = "PassedOver";
// Each record passed over gets a line of its own up to here; the log has them all.
constexpr int kListedPassedOver = 20;

class Rebuild {
public:
    explicit Rebuild(Job& job) : job_(job), walk_(job.Walk) {}

    Routine Run();

private:
    static bool Follows(const WindowsAhead& ahead);
    bool Found(const RankingWindow& window, Result<Snapshot> read, std::vector<Snapshot>& windows);
    void Reached(const RankingWindow& window);
    // Whether the walk goes on after this empty window.
    bool PassEmpty(const RankingWindow& window, bool exists);
    // A group whose rows are sent, with some of its updates maybe still under way.
    struct Sent {
        qint64 ranked;
        QStringList leaders;
        qint64 next_start;
    };

    Routine Prepare(std::vector<Snapshot> windows);
    void StartSending(qint64 next_start);
    void SendSome();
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
    RankingRows prepared_;
    std::deque<EncodedUpdate> sending_;
    std::deque<Task<>> writes_;
    std::optional<Sent> sent_;
};

// The windows are read ahead of the ranking. Windows with records that follow one another are ranked
// together up to a few thousand accounts, so that a stretch of small windows costs one round of updates,
// and a group is made ready aside while the one before is sent and written, a few updates a frame, so that
// the server always has the next update and no frame does much. The walk moves past a group once its rows
// are written; nothing of a group is sent before the one before is written.
Routine Rebuild::Run() {
    if (walk_.orderval > 0) job_.Log("Sıralamayı baştan kurmak için oyunu yeniden başlatın.");
    job_.WriteLog("Atlanan=>0", kPassedOverLine);
    WindowReader reader(job_.Db, &job_.Board, walk_.orderval);
    while (true) {
        for (; !reader.HasNext(); co_await NextFrame()) SendSome();
        WindowsAhead ahead = reader.TakeNext();
        if (!Follows(ahead)) co_await Settle();
        if (job_.FirstFailure()) co_return;
        for (const RankingWindow& window : ahead.empty) {
            Reached(window);
            if (!PassEmpty(window, ahead.empty_exists)) co_return co_await Finish(ahead.empty_exists);
        }
        if (!ahead.window) co_return;
        const bool exists = ahead.users.value.Exists();
        qsizetype users = ahead.users.value.ChildrenCount();
        std::vector<Snapshot> windows;
        if (!Found(*ahead.window, std::move(ahead.users), windows)) co_return;
        if (users == 0) {
            if (!PassEmpty(*ahead.window, exists)) co_return co_await Finish(exists);
            continue;
        }
        RankingWindow last = *ahead.window;
        while (users < kUsersRankedTogether && reader.HasNext() && Follows(reader.Next())) {
            WindowsAhead following = reader.TakeNext();
            last = *following.window;
            users += following.users.value.ChildrenCount();
            Found(last, std::move(following.users), windows);
        }
        co_await Prepare(std::move(windows));
        co_await Settle();
        if (job_.FirstFailure()) co_return;
        StartSending(last.end + 1);
    }
}

// A window with records right after the last one.
bool Rebuild::Follows(const WindowsAhead& ahead) {
    return ahead.empty.empty() && ahead.window && ahead.users.Ok() && ahead.users.value.ChildrenCount() > 0;
}

// Whether the window's read succeeded. Adds what it found to `windows`.
bool Rebuild::Found(const RankingWindow& window, Result<Snapshot> read, std::vector<Snapshot>& windows) {
    Reached(window);
    if (job_.Failed(read)) return false;
    if (read.value.Exists())
        job_.WriteLog("Bulunan=>" + QString::number(read.value.ChildrenCount()), kFoundLine);
    windows.push_back(std::move(read.value));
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

// The rows are made aside while the group before is sent. A record that cannot be ranked is passed over and
// gets no rank. The numbers go on from the group sent before, which is written by the time this one is sent.
Routine Rebuild::Prepare(std::vector<Snapshot> windows) {
    RankingRowsInMaking making(job_.Board.GetEngine(), std::move(windows),
                               walk_.CountUsers + (sent_ ? sent_->ranked : 0));
    for (SendSome(); !making.IsReady(); SendSome()) co_await NextFrame();
    prepared_ = making.Take();
    for (std::size_t next = 0; const Snapshot& guest : std::exchange(prepared_.guests, {})) {
        if (++next % kRecordsNotedPerFrame == 0) co_await NextFrame();
        DropGuest(guest);
    }
    for (std::size_t next = 0; const Snapshot& user : std::exchange(prepared_.passed_over, {})) {
        if (++next % kRecordsNotedPerFrame == 0) co_await NextFrame();
        PassOver(user);
    }
}

// The prepared group goes out over the next frames, a little in each, through `SendSome`.
void Rebuild::StartSending(qint64 next_start) {
    Show("güncellemeye girdi");
    sent_ = {prepared_.ranked, std::exchange(prepared_.leaders, {}), next_start};
    sending_.assign(std::make_move_iterator(prepared_.updates.begin()),
                    std::make_move_iterator(prepared_.updates.end()));
    prepared_.updates.clear();
}

// Takes in the writes that have ended, and sends the next updates while there is room for them. Stops at
// the first failure.
void Rebuild::SendSome() {
    for (; !writes_.empty() && writes_.front().IsCompleted(); writes_.pop_front())
        job_.Failed(writes_.front().GetResult());
    for (int updates = kUpdatesPerFrame; updates > 0 && !IsSent() && writes_.size() < kUpdatesUnderWay;
         --updates) {
        writes_.push_back(job_.Db.UpdateChildren(std::move(sending_.front())));
        sending_.pop_front();
    }
}

// The walk moves past a group only when every row of it is written, so a group that failed gets the same
// ranks next time.
Routine Rebuild::Settle() {
    for (SendSome(); !IsSent() || !writes_.empty(); SendSome()) co_await NextFrame();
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
