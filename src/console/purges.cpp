/*
 * Deletes records in bulk by sending updates that set their paths to null. Presence records and
 * gift days are read from the database again after each removal, until nothing is left or the kept
 * day is reached; invitations come from numbered files on disk. The helper routines return nothing
 * and note a failure on the job, so their callers must look at `FirstFailure` before they go on.
 */
#include "console/purges.h"

#include <QDir>
#include <QFile>

#include "console/job.h"
#include "console/settings.h"
#include "services/db_paths.h"
#include "services/texts.h"

namespace koz {
namespace {

constexpr int kPresenceBatch = 1000;
constexpr int kGiftBatch = 500;
constexpr double kGiftPause = 0.1;
constexpr int kKeyFiles = 333;
// Must stay above 1: a step moves on by one less than this, so 1 would repeat the same path
// forever.
constexpr int kInvitationBatch = 2;

constexpr auto kGiftLine = "SilDaily";

QStringList PathsOfChildren(const QString& path, const Snapshot& node) {
    QStringList paths;
    for (const Snapshot& child : node.Children()) paths.append(db::Path(path, child.Key()));
    return paths;
}

Routine DeleteAllChildren(Job& job, QStringList paths, int batch_size, double pause) {
    job.WriteLog("Cocukları siliyor", kGiftLine);
    for (qsizetype done = 0; done < paths.size(); done += batch_size) {
        // With batches of 500, 1200 paths go out as 500, 500 and 200, with a pause before the
        // second and the third.
        if (done > 0) co_await Seconds(pause);
        const QStringList batch = paths.mid(done, batch_size);
        job.Log(batch.join(' '));
        const Result<> removed = co_await job.Db.Root().UpdateChildren(RemovalOf(batch));
        if (job.Failed(removed, "hata4")) co_return;
        job.Log("Sildi");
    }
    job.WriteLog("Silme_Tamam", kGiftLine);
    job.Log("Tüm silme işlemleri tamamlandı.");
}

// The keys stand between a heading and the first empty line. Nothing when the file cannot be read.
std::optional<QStringList> ReadKeyFile(Job& job, const QString& file_name) {
    QFile file(file_name);
    // Text mode turns Windows line ends into plain ones, so that an empty line reads as empty
    // below.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QStringList paths;
    // Splitting gives at least one piece even for an empty file. Such a file lists nothing, which
    // is not a failure.
    if (lines.front().isEmpty()) return paths;
    for (const QString& key : lines.mid(1)) {
        if (key.isEmpty()) break;
        // A line may be a path of several keys, so each part is tested. A bad line is logged and
        // left out, and the run goes on.
        if (std::ranges::all_of(key.split('/'), Database::IsValidKey)) {
            paths.append(db::Path(db::kInvitations, key));
        } else {
            job.Log("Geçersiz anahtar atlandı: " + key);
        }
    }
    return paths;
}

// An update may not name a path inside another, and removing the outer one is enough.
QStringList Outermost(const QStringList& paths) {
    QStringList outermost = paths;
    // The slash keeps mere look-alikes apart: "a/b" drops "a/b/c" but not "a/bc".
    for (const QString& outer : paths)
        outermost.removeIf([&outer](const QString& path) { return path.startsWith(outer + '/'); });
    return outermost;
}

// Each step starts at the last path of the one before, so `alldelete` counts most paths twice.
Routine DeleteFncFile(Job& job, QStringList paths, int& alldelete) {
    // Three paths A, B and C go as A B, then B C, then C. `last` is reported as 1, 2 and 3, while
    // `alldelete` grows by 5.
    for (qsizetype last = 0; last < paths.size();) {
        const QStringList step = paths.mid(last, kInvitationBatch);
        last += kInvitationBatch - 1;
        alldelete += static_cast<int>(step.size());
        for (const QString& path : step) job.Log(path);
        job.WriteLog("Length=>" + QString::number(step.size()), "ArrayObj");
        job.WriteLog("Silmeye Girdi", status_line::kStatus);
        const Result<> removed = co_await job.Db.Root().UpdateChildren(RemovalOf(Outermost(step)));
        if (job.Failed(removed)) co_return;
        job.WriteLog("Sildi", status_line::kStatus);
        job.WriteLog("Toplam Silinen=>" + QString::number(last), "DeleteStatus");
        job.WriteLog("Hepsi Silinen=>" + QString::number(alldelete), "DeleteStatusFULL");
    }
}

// Goes down the days from the last key, and stops at the kept day. Today's marks, and any of a later day,
// are what stops a second gift today: those days are stepped over.
class GiftPurge {
public:
    explicit GiftPurge(Job& job) : job_(job) {}

    Routine Run();

private:
    Routine ReadToday();
    Routine RemoveDay(Snapshot day);
    std::optional<Snapshot> LastDay(const Snapshot& days) const;
    bool IsCurrent(const QString& day) const;

    Job& job_;
    QDate today_;                       // By the server's clock, as the gifts are dated.
    std::optional<QString> kept_from_;  // The lowest day stepped over so far.
};

Routine GiftPurge::Run() {
    const auto keep_day = job_.KeySetting(console_setting::kKeepDay);
    if (keep_day) co_await ReadToday();
    while (!job_.FirstFailure()) {
        job_.Log(job_.Services.Accounts.CurrentUserId());
        job_.WriteLog("Günlük Silme Calisti", kGiftLine);
        job_.WriteLog(job_.Services.Accounts.CurrentUserId(), "Auth");
        const DatabaseQuery days = job_.Db.Reference(db::kLoginRewards).OrderByKey();
        // The end is inclusive, so two days are asked for: the one stepped over and the one below
        // it, which `LastDay` picks out.
        const Task<Snapshot> read =
            kept_from_ ? days.EndAt(*kept_from_).LimitToLast(2).GetValue() : days.LimitToLast(1).GetValue();
        const Result<Snapshot> last = co_await read;
        if (job_.Failed(last, "hata4")) co_return;
        job_.Log("Okuma Tamam");
        const std::optional<Snapshot> day = LastDay(last.value);
        if (!day) co_return job_.WriteLog("Silme_Tamam", kGiftLine);
        // Tested before today's date, so the kept day ends the walk even when it is today or
        // later.
        if (day->Key() == keep_day) co_return job_.WriteLog("Güncel Tarih", "lastdate");
        if (IsCurrent(day->Key())) {
            // If today is 9-12-2023, the last key "9-12-2023" is stepped over. The next read can
            // then give "26-11-2023", which is removed unless it is the kept day.
            kept_from_ = day->Key();
            job_.WriteLog("Korunan=>" + day->Key(), day->Key());
            continue;
        }
        co_await RemoveDay(*day);
    }
}

// The server writes its own time, so the day is the one that its gift rule goes by.
Routine GiftPurge::ReadToday() {
    const DatabaseReference clock = job_.Db.Reference(db::kServerTime);
    const Result<> stamped = co_await clock.SetValue(Database::ServerTimestamp());
    if (job_.Failed(stamped, "hata4")) co_return;
    const Result<Snapshot> time = co_await clock.GetValue();
    if (job_.Failed(time, "hata4")) co_return;
    if (const std::optional<qint64> now = time.value.Integer()) today_ = FromUnixTime(*now).date();
    // A missing time leaves the date invalid. Without a day to compare with, no marks are removed.
    if (!today_.isValid()) job_.Fail("Sunucu saati okunamadı");
}

Routine GiftPurge::RemoveDay(Snapshot day) {
    job_.WriteLog("Silinen=>" + day.Key(), day.Key());
    const QString day_path = db::Path(db::kLoginRewards, day.Key());
    // A day without children is removed by its own path. With an empty list nothing would go, and
    // the loop in `Run` would read the same day again without end.
    const QStringList marks =
        day.ChildrenCount() > 0 ? PathsOfChildren(day_path, day) : QStringList(day_path);
    co_await DeleteAllChildren(job_, marks, kGiftBatch, kGiftPause);
}

std::optional<Snapshot> GiftPurge::LastDay(const Snapshot& days) const {
    std::vector<Snapshot> below = days.Children();
    std::erase_if(below, [this](const Snapshot& day) { return day.Key() == kept_from_; });
    if (below.empty()) return std::nullopt;
    return below.back();
}

bool GiftPurge::IsCurrent(const QString& day) const {
    const QDate date = FromGiftDate(day);
    // A key that gives no valid date counts as past, so its marks are removed.
    return date.isValid() && date >= today_;
}

}  // namespace

// Keeps no position: what was removed no longer comes up, so reading from the front gives the next
// ones. 2500 records take reads of 1000, 1000 and 500, and a fourth, empty read ends the job.
Routine RemoveWhoIsOnline(Job& job) {
    while (true) {
        job.Log("start");
        const Result<Snapshot> present =
            co_await job.Db.Reference(db::kPresence).LimitToFirst(kPresenceBatch).GetValue();
        if (job.Failed(present, "hata4") || present.value.ChildrenCount() == 0) co_return;
        const QJsonObject update = RemovalOf(PathsOfChildren(db::kPresence, present.value));
        const Result<> removed = co_await job.Db.Root().UpdateChildren(update);
        if (job.Failed(removed, "hata334")) co_return;
        job.Log("tamamlandı 100");
    }
}

Routine RemoveLoginRewards(Job& job) {
    GiftPurge purge(job);
    co_await purge.Run();
}

Routine RemoveMyNodesFile(Job& job, int first_file) {
    const auto folder = job.Setting(console_setting::kKeyFolder);
    if (!folder) co_return;
    int alldelete = 0;
    for (int filenext = first_file; filenext < kKeyFiles; ++filenext) {
        job.WriteLog("File=>" + QString::number(filenext), "File");
        job.WriteLog("Start Read File", status_line::kReady);
        const QString file_name = QDir(*folder).filePath(QString("split_%1.txt").arg(filenext));
        const auto paths = ReadKeyFile(job, file_name);
        // The files from `first_file` to split_332.txt must all open. The first that does not ends
        // the run, with the invitations of the earlier files already gone.
        if (!paths) co_return job.Fail("Dosya açılamadı: " + file_name);
        job.WriteLog("Start Read File Ok", status_line::kReady);
        co_await DeleteFncFile(job, *paths, alldelete);
        if (job.FirstFailure()) co_return;
        job.WriteLog("Bitti", status_line::kStatus);
    }
    job.WriteLog("Tamamlandı", "OlSuccesss");
}

}  // namespace koz
