/*
 * Drives the backend in the caller's thread, on a clock that only `Step` moves. Timed jobs wait in
 * an agenda sorted by moment; `Step` takes the clock to each one due, runs it and drains the
 * executor before the next, so follow-up work sees that job's time. The backend's own tick is such
 * a job and books its successor.
 */
#include "loopback/loopback_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

#include "platform/database_snapshot.h"
#include "server/backend.h"

namespace koz {
namespace {

// `DefaultConfig` and `UserIdOf` must share this seed, or the predicted ids would not match the
// server's.
constexpr auto kUserIdSeed = "loopback";
// On PostgreSQL the store has lanes, as in the real server; on SQLite it has one.
constexpr std::size_t kStoreLanes = 3;
constexpr auto kPasswordProvider = server::provider::kPassword.data();

QString EmailOf(const QString& name) { return name.toLower() + "@koz.test"; }

}  // namespace

server::Config LoopbackServer::DefaultConfig() {
    server::Config config;
    config.database = server::Config::kInMemory;
    config.data.clear();
    config.test_issuer = true;
    config.hash_kb = 8;
    config.hash_passes = 1;
    config.user_id_seed = kUserIdSeed;
    return config;
}

QString LoopbackServer::UserIdOf(const QString& provider, const QString& subject) {
    return QString::fromStdString(
        server::NewUserId(kUserIdSeed, {provider.toStdString(), subject.toStdString()}));
}

QString LoopbackServer::UserIdOf(const QString& name) { return UserIdOf(kPasswordProvider, EmailOf(name)); }

LoopbackServer::LoopbackServer(server::Config config)
    : backend_(std::make_unique<server::Backend>(std::move(config), clock_,
                                                 executor_.ForEverything(kStoreLanes))) {
    Tick();
    Drain();
}

LoopbackServer::~LoopbackServer() {
    // Jobs hold the last references to connections, and ending one may schedule more.
    while (!agenda_.empty()) {
        // The old map dies outside `agenda_`, so a destructor that calls `At` adds to a fresh map,
        // which the next round clears.
        std::exchange(agenda_, {});
        Drain();
    }
}

void LoopbackServer::Step(double dt) {
    elapsed_seconds_ += dt;
    // Rounds the running total, not each step, so errors do not add up: at 1000 ms a second, three
    // steps of 1/60 s end at 17, 33 and 50 ms, not 51.
    const server::Millis until =
        server::ManualClock::kStart + std::llround(elapsed_seconds_ * server::kSecond);
    Drain();
    // The agenda is never empty here, as `Tick` leaves its next run in it.
    while (agenda_.begin()->first <= until) {
        const auto due = agenda_.extract(agenda_.begin());
        clock_.Advance(due.key() - Now());
        due.mapped()();
        Drain();
    }
    clock_.Advance(until - Now());
}

LoopbackServer::Session LoopbackServer::NewSession(const QString& name) {
    const QJsonObject credential{
        {"provider", kPasswordProvider}, {"email", EmailOf(name)}, {"password", "loopback"}};
    QJsonObject answer;
    // Signing in is tried only when creating the account yields no token, as for a name used
    // before.
    for (const char* target : {"/accounts/create", "/accounts/sign-in"}) {
        backend_->Handle({.method = "POST",
                          .target = target,
                          .body = QJsonDocument(credential).toJson().toStdString(),
                          .address = name.toStdString()},
                         [&answer](const server::HttpResponse& response) {
                             answer =
                                 QJsonDocument::fromJson(QByteArray::fromStdString(response.body)).object();
                         });
        Drain();
        if (answer.contains("token")) break;
    }
    return {answer["user_id"].toString(), answer["token"].toString()};
}

QJsonValue LoopbackServer::Read(const QString& path) {
    const std::string json = boost::json::serialize(backend_->GetStore().Get(path.toStdString()));
    // Qt parses only an array or object at the top level, so a bare 5 travels as [5] and is taken
    // out again.
    return QJsonDocument::fromJson(QByteArray::fromStdString('[' + json + ']'))[0];
}

void LoopbackServer::Write(const QString& path, const QJsonValue& value) {
    const QString json = Snapshot({}, value).RawJson();
    backend_->GetStore().Set(path.toStdString(), boost::json::parse(json.toStdString()));
}

void LoopbackServer::At(server::Millis moment, std::function<void()> job) {
    // A moment in the past counts as now, so `Step` never turns the clock back.
    agenda_.emplace(std::max(moment, Now()), std::move(job));
}

void LoopbackServer::Tick() {
    backend_->Tick();
    At(Now() + server::Backend::kTickInterval, [this] { Tick(); });
}

}  // namespace koz
