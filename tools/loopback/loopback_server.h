#pragma once

#include <QJsonValue>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>

#include "server/clock.h"
#include "server/config.h"
#include "server/executor.h"

namespace koz {

namespace server {
class Backend;
}

// The real server logic on simulated time, in the caller's thread. It must outlive its `LoopbackNetwork`s.
class LoopbackServer {
public:
    struct Session {
        QString user_id;
        QString token;
    };

    // An in-memory database, the test issuer on, cheap password hashes and repeatable user ids.
    static server::Config DefaultConfig();
    static QUrl Url() { return QUrl("http://127.0.0.1:7350"); }
    // The id that this e-mail address ("password") or provider's account gets under `DefaultConfig`.
    static QString UserIdOf(const QString& provider, const QString& subject);
    // The id that `NewSession` gives for this name.
    static QString UserIdOf(const QString& name);

    explicit LoopbackServer(server::Config config = DefaultConfig());
    ~LoopbackServer();

    // Moves the clock, and with it everything that is on its way to the server.
    void Step(double dt);
    server::Millis Now() const { return clock_.Now(); }

    // Signs in, at once, to the e-mail account of that name, which is created when new.
    Session NewSession(const QString& name);

    // The database as its operator sees it, at once and past the rules; "" is the root. Listeners hear of a
    // write within a tick. A bad path throws `std::exception`.
    QJsonValue Read(const QString& path);
    void Write(const QString& path, const QJsonValue& value);

    server::Backend& GetBackend() { return *backend_; }
    // Runs `job` on the server at that moment; jobs of one moment run in the order given.
    void At(server::Millis moment, std::function<void()> job);
    // Runs the work that calls into the backend have left for its executors.
    void Drain() { executor_.Drain(); }

private:
    void Tick();

    server::ManualClock clock_;
    server::ManualExecutor executor_;
    std::unique_ptr<server::Backend> backend_;
    std::multimap<server::Millis, std::function<void()>> agenda_;
    double elapsed_seconds_ = 0;
};

}  // namespace koz
