// The administrator's game in its window, rebuilding the ranking. Arguments: server, e-mail address,
// password.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <ctime>

#include "app/app.h"
#include "app/window.h"
#include "bench/probes/probe.h"
#include "console/job.h"
#include "console/server_to_firebase.h"
#include "console/settings.h"
#include "driver/headless.h"
#include "platform/platform.h"
#include "platform/socket_network.h"
#include "services/gateway.h"
#include "table/scene_names.h"

namespace koz::bench {
namespace {

// Counts the time that the main thread spends on events: the frames' steps, drawing and handing the picture
// over, reading the sockets, deleting, and whatever else Qt does there. Only waiting is left out. On a busy
// machine that time includes turns that other programs took; the thread's processor time does not.
class TimedApplication final : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() != thread() || depth_ > 0)
            return QGuiApplication::notify(receiver, event);
        ++depth_;
        const qint64 start = clock_.nsecsElapsed();
        const qint64 start_cpu = ThreadCpuNs();
        const bool handled = QGuiApplication::notify(receiver, event);
        busy_ns_ += clock_.nsecsElapsed() - start;
        busy_cpu_ns_ += ThreadCpuNs() - start_cpu;
        --depth_;
        return handled;
    }

    // The main thread's time at work so far, in milliseconds.
    double BusyMs() const { return busy_ns_ / 1e6; }
    double BusyCpuMs() const { return busy_cpu_ns_ / 1e6; }

private:
    QElapsedTimer clock_ = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    qint64 busy_ns_ = 0;
    qint64 busy_cpu_ns_ = 0;
    int depth_ = 0;

    static qint64 ThreadCpuNs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }
};

class RebuildRun : public Component {
public:
    using Component::Component;

    Routine Measure(Credential credential) {
        Engine& engine = GetEngine();
        MyFireBaseAction& gateway = MyFireBaseAction::Instance(engine);
        const Result<Account> account = co_await gateway.Auth().SignIn(credential);
        if (!account.Ok()) qFatal("%s", qPrintable(account.failure->message));
        gateway.MAuthKey = account.value.id;
        engine.GetConfig().Set(console_setting::kAdministrator, account.value.id);
        engine.LoadScene(scene::Console);
        co_await Seconds(1);

        auto& console = *engine.FindComponent<ServerToFirebase>();
        console.SetStartButtonProcc("SetAllRank");
        console.StartChosen();
        const double start = engine.RealTime();
        // This resumes within each frame's step, so one reading to the next holds the whole of a frame: its
        // step, its drawing, and all that the thread did until the next step began.
        const auto& application = *static_cast<const TimedApplication*>(QCoreApplication::instance());
        double busy_ms = application.BusyMs();
        double busy_cpu_ms = application.BusyCpuMs();
        while (console.IsBusy()) {
            co_await NextFrame();
            Say("frame_interval_ms", engine.RealDeltaTime() * 1000);
            Say("frame_work_ms", application.BusyMs() - std::exchange(busy_ms, application.BusyMs()));
            Say("frame_cpu_ms",
                application.BusyCpuMs() - std::exchange(busy_cpu_ms, application.BusyCpuMs()));
        }
        Say("rebuild_s", engine.RealTime() - start);
        const QString state = engine.Get(status_line::kJob).Text();
        if (!state.endsWith("bitti")) qFatal("%s", qPrintable(state));
        engine.Quit();
    }
};

}  // namespace
}  // namespace koz::bench

int main(int argc, char** argv) {
    koz::UseNoDisplay();
    koz::bench::TimedApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    koz::AppOptions options;
    options.engine.config.Set("server/url", arguments.value(1));
    options.engine.worker_threads = true;
    koz::SocketNetwork network;
    koz::App app(options, network);
    auto& run = app.GetEngine().CreatePersistent("Probe").Add<koz::bench::RebuildRun>();
    run.StartRoutine(run.Measure(koz::Credential::Password(arguments.value(2), arguments.value(3))));
    return koz::RunInWindow(app);
}
