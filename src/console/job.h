#pragma once

#include <optional>
#include <vector>

#include "console/status_board.h"
#include "platform/platform.h"

namespace koz {

struct RankingWalk;

// The status lines that several jobs write.
namespace status_line {
constexpr auto kJob = "JobState";
constexpr auto kReady = "ReadyObj";
constexpr auto kStatus = "Status";
}  // namespace status_line

// One run of a maintenance operation: what it works with, and whether anything went wrong.
class Job {
public:
    Job(StatusBoard& board, Platform& platform, RankingWalk& walk)
        : Board(board), Services(platform), Db(platform.Db), Walk(walk) {}

    StatusBoard& Board;
    Platform& Services;
    Database& Db;
    RankingWalk& Walk;

    void WriteLog(const QString& text, const QString& line) { Board.WriteLog(text, line); }
    void Log(const QString& text) { Board.Log(text); }

    // Logs the reason. The first one is what the run reports at its end.
    void Fail(const QString& reason);
    // Whether the operation failed. If so, the run has failed with `note` and the operation's message.
    template <class T>
    bool Failed(const Result<T>& result, const QString& note = {}) {
        if (result.failure) Fail((note + ' ' + result.failure->message).trimmed());
        return !result.Ok();
    }
    const std::optional<QString>& FirstFailure() const { return failure_; }

    // A setting that the job cannot do without. An unset or unusable one fails the run and gives nothing.
    std::optional<QString> Setting(const QString& name);
    std::optional<QString> KeySetting(const QString& name);
    std::optional<qint64> CoinSetting(const QString& name);

    // Runs the routines side by side, until the last has ended.
    Routine Together(std::vector<Routine> routines);

private:
    std::optional<QString> failure_;
};

// The update that removes these paths.
QJsonObject RemovalOf(const QStringList& paths);
// Whether a repair also writes the negated balance. Only a record with the guests' stand-in for a Facebook id
// goes without; the ranking rebuild takes it from the other guests again.
bool MirrorsCoins(const Snapshot& user);

}  // namespace koz
