/*
 * Checks who gets called back: a task settles once and tells only owners that still live, and an
 * event respects listeners removed while it is being emitted.
 */
#include "engine/task.h"

#include <gmock/gmock.h>

#include "engine/event.h"

namespace koz {
namespace {

TEST(Task, DeliversTheFirstOutcomeToLivingOwnersOnly) {
    QObject alive;
    auto gone = std::make_unique<QObject>();
    std::vector<int> seen;
    const Task<int> task;
    task.Then(gone.get(), [&](const Result<int>&) { seen.push_back(-1); });
    task.Then(&alive, [&](const Result<int>& result) { seen.push_back(result.value); });
    // The owner goes after subscribing but before the outcome, so a -1 in the list would betray a
    // call on its behalf.
    gone.reset();

    task.Resolve(7);
    // Comes too late: the task keeps its 7 and stays Ok.
    task.Fail({"timeout", ""});

    EXPECT_THAT(seen, testing::ElementsAre(7));
    EXPECT_TRUE(task.GetResult().Ok());
}

TEST(Event, SkipsAListenerThatAnEarlierHandlerDetached) {
    QObject first, second;
    Event<int> event;
    std::vector<int> seen;
    event.Listen(&first, [&](int value) {
        seen.push_back(value);
        // Removes the second listener in the middle of the emit, before its turn.
        event.Forget(&second);
    });
    event.Listen(&second, [&](int) { seen.push_back(-1); });

    event.Emit(3);

    EXPECT_THAT(seen, testing::ElementsAre(3));
}

}  // namespace
}  // namespace koz
