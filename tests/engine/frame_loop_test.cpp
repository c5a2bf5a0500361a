/*
 * Pins down what runs in which frame: scene loads, updates, delayed calls, routines, tweens,
 * drawing and work handed to a worker thread. Most tests start from an object "A" whose Probe
 * writes to a log shared through the fixture. They queue some work, let frames pass with Step or
 * Wait, and compare the log or the object's state. The sprite tests read back a pixel of the drawn
 * stage, and the last test builds engines of its own.
 */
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

    // The text is taken by value: a coroutine keeps its parameters across waits, while a reference
    // could outlive the string it names.
    Routine Note(QString text, double seconds) {
        log << text + " begins";
        co_await Seconds(seconds);
        log << text + " ends";
    }
    // Waits in turn for another routine, a tween and a task, logging after each, so the log shows
    // how far it has come.
    Routine Chain(Tween tween, Task<int> task) {
        co_await Note("inner", 0);
        co_await Finished(tween);
        log << "tween";
        const Result<int> result = co_await task;
        log << QString::number(result.value);
    }
    Routine StopSelf() {
        // The stop does not cut off the running step: the next line is still logged, and the
        // routine ends at the co_await after it.
        StopAllRoutines();
        log << "goes on";
        co_await Finished({});
        log << "never";
    }

    QStringList& log;
};

// Counts its frames, and keeps asking for a call in no time until it has had `renewals`.
struct Ticker : Component {
    Ticker(Object& object, int renewals) : Component(object), renewals(renewals) {}

    void Update() override { ++updates; }
    void Renew() {
        calls_by_frame.push_back(GetEngine().Frame());
        // Counting down comes before the test, so 3 renewals make three calls in all: 3 to 2 and 2
        // to 1 ask again, 1 to 0 does not.
        if (--renewals > 0) Invoke(0, [this] { Renew(); });
    }

    int renewals;
    int updates = 0;
    std::vector<int64_t> calls_by_frame;
};

struct FrameLoop : testing::Test {
    // Declared before the engine, so it outlives the probes, which hold a reference to it.
    QStringList log;
    Engine engine;
    Driver driver{engine};
    Object& object = engine.Create("A");
    Probe& probe = object.Add<Probe>(log);

    void SetUp() override {
        // A frame of no length gets the probe's awake and start lines out of the way. Without the
        // clear, each expected log would have to begin with them.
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
    // The routine logs its first line at once. Its end and the delayed call are due after a
    // second, by when the scene change has removed their component.
    probe.StartRoutine(probe.Note("old", 1));
    probe.Invoke(1, [this] { log << "old call"; });

    engine.DefineScene("Other", [this] { engine.Create("D").Add<Probe>(log); });
    // Differs from the 5 expected at the end, so a camera carried over to the new scene would be
    // noticed.
    engine.SetCameraHalfHeight(8);

    engine.LoadScene("Other");
    engine.LoadScene("Next");
    // Loading waits for the end of the frame, so the old scene is still whole here.
    EXPECT_TRUE(engine.Find("A"));
    driver.Wait(2);

    // Every component wakes before the first one starts. D is absent because the request for
    // "Other" was replaced before it was carried out.
    EXPECT_THAT(log, ElementsAre("old begins", "awake B", "awake C", "start B", "start C"));
    EXPECT_FALSE(engine.FindAny("A"));
    EXPECT_TRUE(engine.Find("Gateway"));
    EXPECT_EQ(engine.SceneName(), "Next") << "the last request wins";
    EXPECT_EQ(engine.GetScreen().half_height, 5) << "the camera of the earlier scene is left behind";
}

TEST_F(FrameLoop, WhatIsHiddenOrGoneGetsNoFramesCallsRoutinesOrPostedActions) {
    Ticker& ticker = object.Add<Ticker>(0);
    driver.Wait(2 * Driver::kFrame);
    // Two frames were counted so far, and the two that follow must add none.
    object.Hide();
    driver.Wait(2 * Driver::kFrame);
    EXPECT_EQ(ticker.updates, 2) << "a hidden object's components are not updated";

    Probe& doomed = object.Add<Probe>(log);
    doomed.Invoke(
        0.1, [this] { log << "named call"; }, "retry");
    doomed.Destroy();
    // Work asked for after Destroy is dropped too, just like the call that was already waiting.
    doomed.Invoke(0, [this] { log << "call after the end"; });
    doomed.StartRoutine(doomed.Note("routine after the end", 0));
    auto gone = std::make_unique<QObject>();
    engine.Post(gone.get(), [this] { log << "posted for a gone owner"; });
    // The owner dies between the post and the frame that would run the action.
    gone.reset();
    driver.Wait(1);
    EXPECT_THAT(log, ElementsAre("awake A")) << "a component destroyed before its first frame never starts";
}

TEST_F(FrameLoop, ACallThatRenewsItselfRunsOncePerFrame) {
    Ticker& ticker = object.Add<Ticker>(3);
    ticker.Invoke(0, [&ticker] { ticker.Renew(); });
    // A call in no time runs in the next frame, not in the current one. If renewed calls ran at
    // once, all three would share a frame number.
    const int64_t first = engine.Frame() + 1;
    driver.Wait(5 * Driver::kFrame);
    EXPECT_THAT(ticker.calls_by_frame, ElementsAre(first, first + 1, first + 2));
}

TEST_F(FrameLoop, ARoutineAwaitsRoutinesTweensAndTasks) {
    // At 100 seconds the tween cannot finish by itself during the test, so only Kill lets the
    // chain go on.
    const Tween tween = object.MoveTo({1, 0}, 100);
    const Task<int> task;
    const RoutineHandle chain = probe.StartRoutine(probe.Chain(tween, task));
    EXPECT_THAT(log, ElementsAre("inner begins"));
    driver.Wait(1);
    EXPECT_EQ(log.back(), "inner ends");

    tween.Kill();
    // The task is resolved before the chain gets to it, so one frame carries the routine through
    // both remaining waits.
    task.Resolve(7);
    engine.Step(0);
    EXPECT_THAT(log, ElementsAre("inner begins", "inner ends", "tween", "7"));
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(FrameLoop, StoppingTakesEffectAtTheNextWaitAndSparesDelayedCalls) {
    Probe& second = engine.Create("B").Add<Probe>(log);
    engine.Step(0);
    log.clear();
    probe.Invoke(0.5, [this] { log << "call"; });
    probe.Invoke(
        0.5, [this] { log << "cancelled"; }, "named");
    second.Invoke(
        0.5, [this] { log << "the same name elsewhere"; }, "named");
    // Names belong to a component: the second probe's call of the same name still runs.
    probe.CancelInvoke("named");
    probe.StartRoutine(probe.Note("other", 0.1));
    // Stops the routine "other" as well, so its end, due after 0.1 seconds, is never logged, while
    // the delayed call still comes.
    probe.StartRoutine(probe.StopSelf());
    driver.Wait(0.5);
    EXPECT_THAT(log, ElementsAre("other begins", "goes on", "call", "the same name elsewhere"))
        << "what one component cancels is its own";
}

TEST_F(FrameLoop, ADelayedTweenReadsItsStartLateAndEasesOut) {
    object.MoveXTo(6, 1).Delay(1).OnComplete(&probe, [this] { log << "done"; });
    object.SetAngle(10);
    object.RotateTo(350, 2);
    // Moved after the tween was made but before its delay is over, so the motion starts from 2 and
    // not from 0.
    object.SetPosition({2, 0});
    driver.Wait(1.5);
    // Halfway through its second the ease-out has covered 1 - 0.5² = 0.75 of the way: 2 + 0.75 × 4
    // = 5. The turn is at 0.75 of its time, so 0.9375 of the -20 degrees is done: 10 - 18.75 =
    // -8.75, or 351.25.
    EXPECT_NEAR(object.Position().x(), 5, 1e-6);
    EXPECT_NEAR(object.Angle(), 351.25, 1e-6) << "the shortest way";

    // With time stopped, a whole second of frames must not finish the tween. The last half second
    // does.
    engine.TimeScale = 0;
    driver.Wait(1);
    EXPECT_TRUE(log.isEmpty());
    engine.TimeScale = 1;
    driver.Wait(0.5);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(FrameLoop, ATweenEndsOnItsLastFrameEvenOneOfNoTime) {
    for (const double seconds : {0.0, 0.3, 2.5}) {
        const Tween tween = object.MoveXTo(seconds + 1, seconds);
        // A tween of no time still needs a frame to run in, hence the minimum of one.
        driver.Wait(std::max(seconds, Driver::kFrame));
        EXPECT_FALSE(tween.IsActive()) << seconds;
        // Compared exactly, since the last frame has to land on the goal itself and not merely
        // near it.
        EXPECT_EQ(object.Position().x(), seconds + 1) << seconds;
    }
}

TEST_F(FrameLoop, KilledMotionsStopWhereTheyAreWhileFadesAndSwingsGoOnWithTheirObject) {
    object.SetWorldSprite({"felt/0", {1, 1}});
    const Tween fade = object.FadeTo(0, 1);
    const Tween killed_at_start = object.MoveTo({1, 1}, 1);
    // The handle is captured by value, and the copy controls the same tween.
    killed_at_start.OnStart(&probe, [killed_at_start] { killed_at_start.Kill(); });
    const Tween move = object.MoveYTo(3, 1);
    driver.Wait(0.5);
    EXPECT_EQ(object.Position().x(), 0) << "a tween killed as it starts moves nothing";
    object.KillTweens();
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(fade.IsActive()) << "a fade outlasts the motions";

    const Tween swing = object.RotateTo(40, 1).Ease(QEasingCurve::Linear).Yoyo();
    // From 0 to 40 takes one second, and a quarter of the way back leaves 40 - 10 = 30.
    driver.Wait(1.25);
    EXPECT_NEAR(object.Angle(), 30, 1e-6) << "on its way back";
    EXPECT_TRUE(swing.IsActive());
    object.Destroy();
    EXPECT_FALSE(swing.IsActive()) << "it ends with its object";
}

// An ivory card held by a turned object, over a green felt.
struct Sprites : FrameLoop {
    Object& front = engine.Create("Front");
    Object& back = engine.Create("Back");

    void SetUp() override {
        FrameLoop::SetUp();
        object.SetPosition({1, 0});
        object.SetAngle(90);
        front.SetWorldSprite({"cards/1/13", {1.6, 2.3}, 2});
        front.SetCollider(QSizeF(1.6, 2.3));
        front.SetTag("Card");
        // Attached after both are placed, so the card keeps its spot and angle in the world, and
        // its local values are worked out from the turned parent.
        front.SetParent(object);
        back.SetWorldSprite({"felt/0", {4, 4}, 1});
        back.SetCollider(QSizeF(4, 4));
    }

    // One pixel that both sprites cover tells which is on top: the ivory card has red above 200,
    // the felt below.
    QColor Middle() { return engine.GetStage().Capture().pixelColor(330, 480); }
};

TEST_F(Sprites, FollowTheirParentsButStackByOrder) {
    // The parent stands at (1, 0) turned by 90 degrees, so the local point (0, 1) is the world's
    // origin.
    EXPECT_EQ(front.Position(), QPointF(0, 1));
    // The point is inside the upright card, 0.8 by 1.15 from its centre, but would be outside if
    // the card had turned with its parent. The higher order is listed first.
    EXPECT_THAT(engine.CollidersAt({0.7, 1.1}), ElementsAre(&front, &back));
    EXPECT_GT(Middle().red(), 200) << "the ivory card is drawn on top";

    EXPECT_THAT(engine.FindTagged("Card"), ElementsAre(&front));
    // Hiding the parent takes the child out of collider, tag and name searches of the engine,
    // though a search from the parent still finds it.
    object.Hide();
    EXPECT_THAT(engine.CollidersAt({0, 0}), ElementsAre(&back));
    EXPECT_THAT(engine.FindTagged("Card"), testing::IsEmpty());
    EXPECT_FALSE(engine.Find("Front"));
    EXPECT_EQ(object.Find("Front"), &front);

    Object& holder = engine.Create("Holder");
    holder.SetScale(2);
    front.SetParent(holder);
    EXPECT_EQ(front.Scale(), QPointF(0.5, 0.5)) << "it keeps its size in the world";
}

TEST_F(Sprites, AreDrawnWhileShownByLayerBeforeOrderAndTinted) {
    EXPECT_GT(Middle().red(), 200);
    object.Hide();
    EXPECT_LT(Middle().red(), 200) << "a hidden card is not drawn";
    object.Show();
    // The felt now has the lowest order but layer 1, and still covers the card.
    back.SetWorldSprite({"felt/0", {4, 4}, 0, 1});
    EXPECT_LT(Middle().red(), 200) << "a higher layer beats a higher order";
    back.Destroy();
    EXPECT_GT(Middle().red(), 200) << "a destroyed sprite is drawn no more";
    front.SetColor(Qt::red);
    EXPECT_LT(Middle().green(), 50) << "tinted";
}

// Seeded runs and tests keep all work on their one thread; the game may use workers.
TEST(WorkAside, GoesToAWorkerThreadOnlyWhereTheOptionsAllowIt) {
    for (const bool worker_threads : {false, true}) {
        Engine engine({.worker_threads = worker_threads});
        // Atomic because a worker may write it while this thread goes on.
        std::atomic<QThread*> ran_on = nullptr;
        engine.RunAside([&ran_on] { ran_on = QThread::currentThread(); });
        if (worker_threads) {
            // The pool has to finish before the result is read.
            ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10'000));
            EXPECT_NE(ran_on, QThread::currentThread());
            // Needed beside the check above, which a null pointer would pass even if the work had
            // never run.
            EXPECT_NE(ran_on, nullptr);
        } else {
            EXPECT_EQ(ran_on, QThread::currentThread()) << "at once, on the frames' thread";
        }
    }
}

}  // namespace
}  // namespace koz
