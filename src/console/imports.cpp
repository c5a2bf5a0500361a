/*
 * Copies two lists from the web service into the database page by page, and separately writes the
 * update notice for a range of versions. Both imports run on `Pager`: each turn of their loop
 * fetches the stored page, writes it and only then moves on, so an interrupted import resumes at
 * the page that it had not finished. The loop ends at the job's first failure or when the pager is
 * told to end.
 */
#include "console/imports.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "console/job.h"
#include "console/settings.h"
#include "engine/engine.h"
#include "services/db_paths.h"
#include "services/login_params.h"

namespace koz {
namespace {

constexpr double kRetryPause = 5;
// A reply with nothing to write. The user import goes on to the next page after it, whereas an
// empty reply ends the import.
constexpr auto kNoUsers = "yok";

constexpr int kFirstBlockedVersion = 100;
constexpr int kLastBlockedVersion = 511;

// An entry of either import.
struct Users2 {
    static Users2 From(const QJsonValue& entry) {
        const Snapshot fields({}, entry);
        const auto text = [&fields](const char* name) { return fields.Child(name).Text(); };
        return {text("user_code"), text("coin"), text("id"), text("device_id"), text("rank"), text("name")};
    }

    QString user_code, coin, id, device_id, rank, name;
};

// Where an entry goes, and with what.
struct Row {
    // The parts of the record's path, kept apart so that each can be checked before they are
    // joined.
    QStringList keys;
    QJsonObject fields;
};

Row OldUserRow(const Users2& user) {
    // A user without a Facebook id is filed under the device's id instead.
    return {{"uoldusers", user.user_code == kNoFacebookId ? user.device_id : user.user_code},
            {{"user_id", user.id}, {user_key::kCoin, user.coin}, {"guest_id", user.id}}};
}

Row OldRankingRow(const Users2& user) {
    return {{"worldtop", user.rank, user.user_code},
            {{user_key::kName, user.name},
             {user_key::kCoin, user.coin},
             {user_key::kFacebookId, user.user_code}}};
}

// All that tells the imports apart: the end of the web address, the setting that remembers the
// page, and the function that shapes a row.
struct Source {
    const char* endpoint;
    const char* page_setting;
    Row (*row_of)(const Users2&);
};
constexpr Source kOldUsers{"importmyusers", "impoter", OldUserRow};
constexpr Source kOldRanking{"importmyranking", "worldimport", OldRankingRow};
constexpr int kLastUserPage = 1'000'000;
constexpr int kLastRankingPage = 50;

// What the two imports share: the stored page, its request and its write.
class Pager {
public:
    Pager(Job& job, const Source& source)
        : job_(job),
          source_(source),
          stored_(job.Board.GetEngine().Settings()),
          code_(job.Setting(console_setting::kImportCode)) {}

    // Read from the settings at each call, so `TurnPage` takes effect at once. An import that has
    // never run starts at page 1.
    int Page() const { return stored_.GetInt(source_.page_setting, 1); }
    void TurnPage() { stored_.SetInt(source_.page_setting, Page() + 1); }
    QString WithPage(const QString& text) const { return text + "=>" + QString::number(Page()); }

    // Stops for either reason: `End` closes an import that has run its course, while a failure
    // belongs to the whole job.
    bool GoesOn() const { return !ended_ && !job_.FirstFailure(); }
    void End(const QString& note) {
        job_.Log(note);
        ended_ = true;
    }

    // The code is one segment of the address, so it is percent-encoded; a slash inside it would
    // otherwise split the path.
    Task<QString> Fetch() const {
        return job_.Services.Http.GetText(job_.Services.Settings.server + "/cron/" + source_.endpoint +
                                          "/start/" + QString::number(Page()) + "/code/" +
                                          QUrl::toPercentEncoding(*code_));
    }

    // Tries until the page is written. A reply that is no list, or that can never be written, fails the job.
    Routine Write(QString reply) const {
        // Text that is not JSON gives an empty document, whose "UserList" is no array either, so
        // both cases fail in the same way.
        const QJsonValue entries = QJsonDocument::fromJson(reply.toUtf8())["UserList"];
        if (!entries.isArray()) co_return job_.Fail("json null");
        // Built once and sent unchanged at each try. It sets fixed values at fixed paths, so
        // repeating a write that did arrive but was not confirmed changes nothing.
        const QJsonObject update = UpdateOf(entries.toArray());
        while (true) {
            job_.Log(WithPage("deniyor"));
            const Result<> written = co_await job_.Db.Root().UpdateChildren(update);
            if (written.Ok()) co_return;
            const QString& code = written.failure->code;
            if (code != database_error::kUnavailable && code != database_error::kUnconfirmed)
                co_return job_.Fail(written.failure->message);
            job_.Log(written.failure->message);
            co_await Seconds(kRetryPause);
        }
    }

private:
    QJsonObject UpdateOf(const QJsonArray& entries) const {
        QJsonObject update;
        for (const QJsonValue& entry : entries) {
            const Row row = source_.row_of(Users2::From(entry));
            // Skips only this entry and keeps the rest of the page. Once the keys are joined, a
            // slash inside one could not be told from a separator.
            if (!std::ranges::all_of(row.keys, Database::IsValidKey)) {
                job_.Log("Geçersiz anahtar atlandı: " + Snapshot({}, entry).RawJson());
                continue;
            }
            // Each field has a path of its own, so the update leaves other fields of the same
            // record alone.
            for (const QString& field : row.fields.keys())
                update.insert(db::Path(row.keys.join('/'), field), row.fields[field]);
        }
        return update;
    }

    Job& job_;
    const Source& source_;
    StoredSettings& stored_;
    const std::optional<QString> code_;
    bool ended_ = false;
};

// The web service answers a page beyond its last with nothing.
Routine UserImportCre(Job& job, Pager& pager) {
    const Result<QString> answer = co_await pager.Fetch();
    // A failed fetch does not fail the job here. The page is not turned, so after the pause the
    // loop asks for the same one again.
    if (!answer.Ok()) {
        job.Log("error_var " + answer.failure->message);
        co_await Seconds(kRetryPause);
        co_return;
    }
    const QString reply = answer.value.trimmed();
    job.Log(pager.WithPage(reply));
    if (reply.isEmpty()) co_return pager.End(pager.WithPage("hata_durdu"));
    if (reply != kNoUsers) co_await pager.Write(reply);
    // `Write` returns when the page is written or the job has failed. After a failure the page
    // must not turn, or its entries would be passed over in the next run.
    if (job.FirstFailure()) co_return;
    if (pager.Page() > kLastUserPage) co_return pager.End(pager.WithPage("bitti"));
    pager.TurnPage();
}

// Does the same for the ranking, but without a pause and a new try of its own when a fetch fails.
Routine WorldImportCre(Job& job, Pager& pager) {
    job.Log(QString::number(pager.Page()));
    const Result<QString> answer = co_await pager.Fetch();
    if (job.Failed(answer, "big_error")) co_return;
    const QString reply = answer.value.trimmed();
    if (reply.isEmpty()) co_return pager.End("hata");
    job.Log(reply);
    co_await pager.Write(reply);
    if (job.FirstFailure()) co_return;
    // Checked after the write, so page 50 is still imported. It is not turned, and the stored page
    // stays at 50.
    if (pager.Page() == kLastRankingPage) co_return pager.End("bitti");
    pager.TurnPage();
}

}  // namespace

Routine Import(Job& job) {
    // The pager lives here while each turn borrows it. The turns run one after another, since each
    // depends on the page that the last one stored.
    Pager pager(job, kOldUsers);
    while (pager.GoesOn()) co_await UserImportCre(job, pager);
}

Routine ImportWorldRanking(Job& job) {
    Pager pager(job, kOldRanking);
    while (pager.GoesOn()) co_await WorldImportCre(job, pager);
}

Routine SetVersionBlock(Job& job) {
    QJsonObject update;
    // Both ends are included: 100 to 511 makes 412 versions with two fields each, so 824 paths go
    // out in a single write.
    for (int version = kFirstBlockedVersion; version <= kLastBlockedVersion; ++version) {
        const QString record = db::VersionRecord("ios", version);
        update.insert(db::Path(record, version_key::kType), version_type::kForceUpdate);
        update.insert(db::Path(record, version_key::kMessage),
                      "Yeni güncelleme mevcut. Oyun sonu tekrar oyuna başlama onayı eklendi!");
    }
    // The answer is not used, because nothing follows the write; the call is there to pass an
    // error on to the job.
    job.Failed(co_await job.Db.Root().UpdateChildren(update));
}

}  // namespace koz
