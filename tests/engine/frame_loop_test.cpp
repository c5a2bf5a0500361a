#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "driver/driver.h"
#include "support/expect.h"

namespace koz {
namespace {

using testing::ElementsAre;

struct Probe : Component {
    Probe(Object& object, QStringList& log) : Component(object), log(log) {}

    void Awake() override { log << "awake " + GetObject().Name(); }
    void Start() override { log << "start " + GetObject().Name(); }

    Routine Note(QString text, double seconds) {
        log << text + " begins";
        co_await Seconds(seconds);
        log << text + " ends";
    }
    Routine Chain(Tween tween, Task<int> task) {
        co_await Note("inner", 0);
        co_await Finished(tween);
        log << "tween";
        const Result<int> result = co_await task;
        log << QString::number(result.value);
    }
    Routine StopSelf() {
        StopAllRoutines();
        log << "goes on";
        co_await Finished({});
        log << "never";
    }

    QStringList& log;
};

struct FrameLoop : testing::Test {
    QStringList log;
    Engine engine;
    Driver driver{engine};
    Object& object = engine.Create("A");
    Probe& probe = object.Add<Probe>(log);

    void SetUp() override {
        engine.Step(0);
        log.clear();
    }
};

TEST_F(FrameLoop, ASceneLoadsAfterTheFrameAndSparesOnlyPersistentObjects) {
    engine.DefineScene("Next", [this] {
        engine.Create("B").Add<Probe>(log);
        engine.Create("C").Add<Probe>(log);
    });
    engine.CreatePersistent("Gateway");
    probe.StartRoutine(probe.Note("old", 1));
    probe.Invoke(1, [this] { log << "old call"; });

    engine.LoadScene("Next");
    EXPECT_TRUE(engine.Find("A"));
    driver.Wait(2);

    EXPECT_THAT(log, ElementsAre("old begins", "awake B", "awake C", "start B", "start C"));
    EXPECT_FALSE(engine.FindAny("A"));
    EXPECT_TRUE(engine.Find("Gateway"));
}

TEST_F(FrameLoop, ARoutineAwaitsRoutinesTweensAndTasks) {
    const Tween tween = object.MoveTo({1, 0}, 100);
    const Task<int> task;
    const RoutineHandle chain = probe.StartRoutine(probe.Chain(tween, task));
    EXPECT_THAT(log, ElementsAre("inner begins"));
    driver.Wait(1);
    EXPECT_EQ(log.back(), "inner ends");

    tween.Kill();
    task.Resolve(7);
    engine.Step(0);
    EXPECT_THAT(log, ElementsAre("inner begins", "inner ends", "tween", "7"));
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(FrameLoop, StoppingTakesEffectAtTheNextWaitAndSparesDelayedCalls) {
    probe.Invoke(0.5, [this] { log << "call"; });
    probe.Invoke(
        0.5, [this] { log << "cancelled"; }, "named");
    probe.CancelInvoke("named");
    probe.StartRoutine(probe.Note("other", 0.1));
    probe.StartRoutine(probe.StopSelf());
    driver.Wait(0.5);
    EXPECT_THAT(log, ElementsAre("other begins", "goes on", "call"));
}

TEST_F(FrameLoop, ADelayedTweenReadsItsStartLateAndEasesOut) {
    object.MoveXTo(6, 1).Delay(1).OnComplete(&probe, [this] { log << "done"; });
    object.SetAngle(10);
    object.RotateTo(350, 2);
    object.SetPosition({2, 0});
    driver.Wait(1.5);
    EXPECT_NEAR(object.Position().x(), 5, 1e-6);
    EXPECT_NEAR(object.Angle(), 351.25, 1e-6) << "the shortest way";

    engine.TimeScale = 0;
    driver.Wait(1);
    EXPECT_TRUE(log.isEmpty());
    engine.TimeScale = 1;
    driver.Wait(0.5);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(FrameLoop, SpritesFollowTheirParentsButStackByOrder) {
    object.SetPosition({1, 0});
    object.SetAngle(90);
    Object& front = engine.Create("Front");
    front.SetWorldSprite({"cards/1/13", {1.6, 2.3}, 2});
    front.SetCollider(QSizeF(1.6, 2.3));
    front.SetParent(object);
    EXPECT_EQ(front.Position(), QPointF(0, 1));
    Object& back = engine.Create("Back");
    back.SetWorldSprite({"felt/0", {4, 4}, 1});
    back.SetCollider(QSizeF(4, 4));

    EXPECT_THAT(engine.CollidersAt({0.7, 1.1}), ElementsAre(&front, &back));
    EXPECT_GT(engine.GetStage().Capture().pixelColor(330, 480).red(), 200)
        << "the ivory card is drawn on top";

    object.Hide();
    EXPECT_THAT(engine.CollidersAt({0, 0}), ElementsAre(&back));
    EXPECT_FALSE(engine.Find("Front"));
    EXPECT_EQ(object.Find("Front"), &front);
}

// Seeded runs and tests keep all work on their one thread; the game may use workers.
TEST(WorkAside, GoesToAWorkerThreadOnlyWhereTheOptionsAllowIt) {
    for (const bool worker_threads : {false, true}) {
        Engine engine({.worker_threads = worker_threads});
        std::atomic<QThread*> ran_on = nullptr;
        engine.RunAside([&ran_on] { ran_on = QThread::currentThread(); });
        if (worker_threads) {
            ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
            EXPECT_NE(ran_on, QThread::currentThread());
            EXPECT_NE(ran_on, nullptr);
        } else {
            EXPECT_EQ(ran_on, QThread::currentThread()) << "at once, on the frames' thread";
        }
    }
}

}  // namespace
}  // namespace koz
