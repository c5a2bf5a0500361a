#include "console/ranking.h"

#include <deque>

#include "console/job.h"
#include "services/db_paths.h"
#include "services/login_params.h"

namespace koz {
namespace {

struct Band {
    float from;
    int percent;
    int split;
};
constexpr Band kBands[] = {{30'000'000, 9, 1}, {1'000'000, 7, 1}, {100'000, 5, 1},
                           {50'000, 3, 1},     {20'000, 2, 1},    {0, 1, 2}};
constexpr int kEndDigits = 7;

constexpr int kLeaders = 100;
// Most of the 1,300 windows are empty. Asking for one at a time would spend the rebuild on round trips.
constexpr std::size_t kWindowsAhead = 8;
constexpr qsizetype kUpdateCharacters = 100'000;  // Well within one update's limit, however they encode.

constexpr auto kStateLine = "StatusObj";
constexpr auto kFoundLine = "FindChieldCount";
constexpr auto kGuestLine = "DeleteObjX";
constexpr auto kPassedOverLine = "PassedOver";
// Each record passed over gets a line of its own up to here; the log has them all.
constexpr int kListedPassedOver = 20;

bool IsGuest(const Snapshot& user) { return user.Child(user_key::kName).Text().contains(kGuestWord); }

bool IsRankable(const Snapshot& user) {
    return Database::IsValidKey(user.Child(user_key::kUserId).Text()) && user.HasChild(user_key::kName) &&
           user.HasChild(user_key::kCoin);
}

// Ranking rows, gathered into one update.
struct RowUpdate {
    void Add(const Snapshot& user, qint64 rank) {
        const QString row = db::Path(db::kWorldRanking, user.Child(user_key::kUserId).Text());
        const auto copy = [&](const char* from, const char* to) {
            const Snapshot field = user.Child(from);
            if (!field.Exists()) return;
            const QString text = field.Text();
            values.insert(db::Path(row, to), text);
            characters += row.size() + text.size();
        };
        values.insert(db::Path(row, user_key::kRank), rank);
        for (const char* key : {user_key::kCoin, user_key::kUserId, user_key::kName, user_key::kFacebookId})
            copy(key, key);
        copy(user.HasChild(user_key::kPicture) ? user_key::kPicture : user_key::kFacebookId,
             user_key::kPicture);
    }

    QJsonObject values;
    qsizetype characters = 0;
};

class Rebuild {
public:
    explicit Rebuild(Job& job) : job_(job), walk_(job.Walk) {}

    Routine Run();

private:
    struct Read {
        RankingWindow window;
        Task<Snapshot> users;
    };

    Read NextRead();
    void Announce(const RankingWindow& window);
    Routine Rank(std::vector<Snapshot> users);
    void DropGuest(const Snapshot& user);
    void PassOver(const Snapshot& user);
    Routine PublishLeaders();
    void Show(const QString& state) { job_.WriteLog(state, kStateLine); }

    Job& job_;
    RankingWalk& walk_;
    std::deque<Read> ahead_;
    int passed_over_ = 0;
};

Routine Rebuild::Run() {
    if (walk_.orderval > 0) job_.Log("Sıralamayı baştan kurmak için oyunu yeniden başlatın.");
    job_.WriteLog("Atlanan=>0", kPassedOverLine);
    while (true) {
        const Read read = NextRead();
        Announce(read.window);
        const Result<Snapshot> found = co_await read.users;
        job_.WriteLog("Bakıyor ilk =>" + QString::number(read.window.start), "OrderFirst");
        job_.WriteLog("Bakıyor Son=>" + QString::asprintf("%.2lld", read.window.end), "OrderLast");
        Show("okuma bitti");
        if (job_.Failed(found)) co_return;

        const bool exists = found.value.Exists();
        const int count = found.value.ChildrenCount();
        if (exists) job_.WriteLog("Bulunan=>" + QString::number(count), kFoundLine);
        if (count > 0) {
            co_await Rank(found.value.Children());
            if (job_.FirstFailure()) co_return;
        } else if (read.window.start <= 0) {
            Show(exists ? "Bulamadi Girdi A" : "Bulamadi Girdi B");
        } else {
            co_await PublishLeaders();
            if (job_.FirstFailure()) co_return Show("hata");
            co_return Show(exists ? "Sıralama Bitti3" : "Sıralama Bitti2");
        }
        walk_.orderval = read.window.end + 1;
    }
}

Rebuild::Read Rebuild::NextRead() {
    const DatabaseQuery by_wealth = job_.Db.Reference(db::kUsers).OrderByChild(user_key::kNegatedCoin);
    while (ahead_.size() < kWindowsAhead) {
        const auto window = RankingWindow::At(ahead_.empty() ? walk_.orderval : ahead_.back().window.end + 1);
        ahead_.push_back({window, by_wealth.StartAt(window.start).EndAt(window.end).GetValue()});
    }
    const Read next = ahead_.front();
    ahead_.pop_front();
    return next;
}

void Rebuild::Announce(const RankingWindow& window) {
    Show("All Rank Started");
    job_.WriteLog("Order Total=>" + QString::number(walk_.CountUsers), "FindTotalUser");
    job_.WriteLog({}, kFoundLine);
    job_.WriteLog({}, kGuestLine);
    job_.WriteLog("Percent=>" + QString::number(window.percent), "Percent");
    job_.WriteLog("Split=>" + QString::number(window.split), "PercentSplit");
}

// The walk changes only when every row is written, so a window that failed gets the same ranks next time.
// A record that cannot be ranked is passed over and gets no rank.
Routine Rebuild::Rank(std::vector<Snapshot> users) {
    std::vector<Snapshot> ranked;
    for (const Snapshot& user : users) {
        if (IsGuest(user)) {
            DropGuest(user);
        } else if (IsRankable(user)) {
            ranked.push_back(user);
        } else {
            PassOver(user);
        }
    }

    Show("güncellemeye girdi");
    for (qsizetype next = 0; next < std::ssize(ranked);) {
        RowUpdate update;
        for (; next < std::ssize(ranked) && update.characters < kUpdateCharacters; ++next)
            update.Add(ranked[next], walk_.CountUsers + next);
        const Result<> written = co_await job_.Db.Root().UpdateChildren(update.values);
        if (job_.Failed(written)) co_return Show("hata");
    }
    Show("güncelleme tamamlandı");

    for (const Snapshot& user : ranked) {
        if (walk_.CountUsers++ <= kLeaders) walk_.leaders.append(user.Child(user_key::kUserId).Text());
    }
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

// The end is rounded to what single precision can tell apart. The next window starts right after it.
RankingWindow RankingWindow::At(qint64 start) {
    const float distance = std::abs(static_cast<float>(start));
    const Band& band = *std::ranges::find_if(kBands, [=](const Band& band) { return distance >= band.from; });
    const qint64 width = start * band.percent / 100 / band.split;
    const float end = std::abs(static_cast<float>(width)) + static_cast<float>(start);
    return {start, qRound64(QString::number(end, 'g', kEndDigits).toDouble()), band.percent, band.split};
}

Routine SetAllRank(Job& job) {
    Rebuild rebuild(job);
    co_await rebuild.Run();
}

}  // namespace koz
