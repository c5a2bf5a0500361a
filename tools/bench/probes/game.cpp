// The game as `koz` starts it. With an argument it goes on from the menu to a table and is measured there.
#include <QElapsedTimer>
#include <QGuiApplication>

#include "app/app.h"
#include "app/window.h"
#include "bench/probes/probe.h"
#include "driver/headless.h"
#include "platform/socket_network.h"
#include "table/game_controller.h"
#include "table/options.h"
#include "table/scene_names.h"

namespace koz::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLeap = 5;  // Skips a card's flight.
constexpr int kIdleFrames = 120;

class TableRun : public QObject {
public:
    explicit TableRun(App& app) : app_(app), engine_(app.GetEngine()) {}

    void Measure() {
        option::IsInfoShowA.SetIndex(engine_.Settings(), 1);
        option::HandEndScoreShow.SetIndex(engine_.Settings(), 1);
        Open(Variant::Auction);
        RunInRealTime(kIdleFrames);
        CountIdleRedraws();
        TimeOneHand();
        Say("resident_mb", ResidentMb());

        Churn(20, 2);  // Fills the caches of every table.
        const double warm = ResidentMb();
        Churn(50, 4);
        Say("growth_mb", ResidentMb() - warm);
    }

private:
    void Open(Variant variant) {
        engine_.LoadScene(scene::OfflineTable(variant));
        app_.Step(kFrame);
        engine_.FindComponent<GameController>()->HandScored.Listen(this, [this] { ++hands_; });
    }

    void LetRobotsPlay() {
        auto& table = *engine_.FindComponent<GameController>();
        table.MeAutoPlay = true;
        table.StartNewGame({}, {});
    }

    void RunInRealTime(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            app_.Step(kFrame);
            RunEventsFor(qRound(kFrame * 1000));
        }
    }

    void CountIdleRedraws() {
        int redraws = 0;
        const QObject counter;
        connect(&engine_.GetStage().Window(), &QQuickWindow::frameSwapped, &counter, [&] { ++redraws; });
        RunInRealTime(kIdleFrames);
        Say("idle_redraws", redraws);
    }

    void TimeOneHand() {
        LetRobotsPlay();
        for (const int before = hands_; hands_ == before;) {
            QElapsedTimer clock;
            clock.start();
            app_.Step(kFrame);
            Say("step_ms", clock.nsecsElapsed() / 1e6);
            RunEventsFor(1);
        }
    }

    void Churn(int loads, int hands_each) {
        for (int load = 0; load < loads; ++load) {
            Open(kVariants[load % kVariants.size()].variant);
            LetRobotsPlay();
            for (int hand = 0; hand < hands_each; ++hand) {
                for (const int before = hands_; hands_ == before;) app_.Step(kLeap);
                RunEventsFor(10);
            }
        }
    }

    App& app_;
    Engine& engine_;
    int hands_ = 0;
};

}  // namespace
}  // namespace koz::bench

int main(int argc, char** argv) {
    koz::UseNoDisplay();
    const bool plays = argc > 1;
    const QGuiApplication application(argc, argv);
    koz::SocketNetwork network;
    koz::App app({.engine = {.audible = true}}, network);
    koz::bench::StopAtFirstFrame(app.GetEngine().GetStage().Window());
    koz::RunInWindow(app);
    if (plays) koz::bench::TableRun(app).Measure();
}
