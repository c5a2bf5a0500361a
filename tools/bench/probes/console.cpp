// The administrator's game in its window, rebuilding the ranking. Arguments: server, e-mail address,
// password.
#include <QGuiApplication>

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
        while (console.IsBusy()) {
            co_await NextFrame();
            Say("frame_ms", engine.RealDeltaTime() * 1000);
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
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    koz::AppOptions options;
    options.engine.config.Set("server/url", arguments.value(1));
    koz::SocketNetwork network;
    koz::App app(options, network);
    auto& run = app.GetEngine().CreatePersistent("Probe").Add<koz::bench::RebuildRun>();
    run.StartRoutine(run.Measure(koz::Credential::Password(arguments.value(2), arguments.value(3))));
    return koz::RunInWindow(app);
}
