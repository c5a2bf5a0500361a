// `koz` itself, with its arguments. When "table" follows them it goes on to a table and is measured there.
#include <QElapsedTimer>

#include "app/app.h"
#include "app/launch.h"
#include "app/window.h"
#include "bench/probes/probe.h"
#include "driver/headless.h"
#include "table/game_controller.h"
#include "table/options.h"
#include "table/scene_names.h"

namespace koz::bench {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLeap = 5;  // Skips a card's flight.
constexpr int kIdleFrames = 120;
constexpr int kLoads = 50;
constexpr int kHandsPerLoad = 4;

class TableRun : public QObject {
public:
    explicit TableRun(App& app) : app_(app), engine_(app.GetEngine()) {}

    void Measure() {
        option::IsInfoShowA.SetIndex(engine_.Settings(), 1);
        RunInRealTime(kIdleFrames);  // The menu, until the server has been heard and the banner is up.
        Open(Variant::Auction);
        RunInRealTime(kIdleFrames);
        CountIdleRedraws();
        TimeOneHand();
        RunInRealTime(2 * kIdleFrames);  // The score board opens over the next hand.
        Say("resident_mb", ResidentMb());

        Churn();  // Fills the caches of every table and brings the heaps to their working size.
        const double warm = ResidentMb();
        Churn();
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

    void Churn() {
        for (int load = 0; load < kLoads; ++load) {
            Open(kVariants[load % kVariants.size()].variant);
            LetRobotsPlay();
            for (int hand = 0; hand < kHandsPerLoad; ++hand) {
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
    const bool plays = argc > 1 && argv[argc - 1] == std::string_view("table");
    return koz::Launch(plays ? argc - 1 : argc, argv, [plays](koz::App& app) {
        koz::bench::StopAtFirstFrame(app.GetEngine().GetStage().Window());
        const int code = koz::RunInWindow(app);
        if (plays) koz::bench::TableRun(app).Measure();
        return code;
    });
}
