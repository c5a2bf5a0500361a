/*
 * Gives a maintenance run its checked settings, its first failure and a way to run routines side
 * by side. The typed setting readers build on `Setting`. When that has failed the run over an
 * empty text, they hand the empty result on without a second failure.
 */
#include "console/job.h"

#include "engine/engine.h"
#include "services/db_paths.h"
#include "services/login_params.h"

namespace koz {

void Job::Fail(const QString& reason) {
    Log(reason);
    if (!failure_) failure_ = reason;
}

std::optional<QString> Job::Setting(const QString& name) {
    const QString value = Board.GetEngine().GetConfig().Text(name);
    if (!value.isEmpty()) return value;
    Fail(name + " ayarı boş");
    return std::nullopt;
}

std::optional<QString> Job::KeySetting(const QString& name) {
    const auto key = Setting(name);
    if (!key || Database::IsValidKey(*key)) return key;
    Fail(name + " ayarı geçerli bir anahtar değil");
    return std::nullopt;
}

std::optional<qint64> Job::CoinSetting(const QString& name) {
    const auto text = Setting(name);
    if (!text) return std::nullopt;
    const auto coins = Snapshot(name, *text).Integer();
    // The lowest value is refused because it cannot be negated: 9223372036854775808 is one more
    // than a qint64 holds.
    if (coins && *coins != std::numeric_limits<qint64>::min()) return coins;
    Fail(name + " ayarı bir tam sayı değil");
    return std::nullopt;
}

Routine Job::Together(std::vector<Routine> routines) {
    std::vector<RoutineHandle> runs;
    // All are started before the first wait, so that they overlap. An empty list ends at once.
    for (Routine& routine : routines) runs.push_back(Board.StartRoutine(std::move(routine)));
    while (std::ranges::any_of(runs, &RoutineHandle::IsRunning)) co_await NextFrame();
}

QJsonObject RemovalOf(const QStringList& paths) {
    QJsonObject update;
    for (const QString& path : paths) update.insert(path, QJsonValue::Null);
    return update;
}

bool MirrorsCoins(const Snapshot& user) { return user.Child(user_key::kFacebookId).Text() != kNoFacebookId; }

}  // namespace koz
