/*
 * Runs coroutines over many frames. Start runs a routine at once up to its first wait, and each
 * wait leaves the innermost coroutine and its wake-up terms in the shared RoutineRun, where
 * ResumeDue finds them. Stopping only sets a flag. DropEnded then frees the runs together with
 * their coroutine frames, so it must not be called from inside a routine.
 */
#include "engine/routine.h"

#include "engine/engine.h"

namespace koz {

struct RoutineRun {
    Routine routine;
    const Component* owner;  // Stops its routines before it goes.
    const Engine& engine;

    bool ended = false;
    std::coroutine_handle<> waiting{};  // The innermost of the routines that await each other.
    std::function<bool()> condition{};
    double wake_time = 0;
    int64_t wake_frame = 0;

    bool IsDue() const {
        if (condition) return condition();
        return engine.Frame() >= wake_frame && engine.Time() + kTimeSlack >= wake_time;
    }
};

// False means go on without suspending, as when a condition already holds. A timed wait does
// suspend, since wake_frame is the next frame. A stopped run suspends even if its condition holds,
// and ResumeDue then passes it over.
bool Routine::WaitAwaiter::await_suspend(Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.waiting = frame;
    run.condition = std::move(wait.condition);
    run.wake_time = run.engine.Time() + wait.seconds.value_or(0);
    run.wake_frame = run.engine.Frame() + 1;
    return run.ended || !run.IsDue();
}

// The callee starts in the caller's place and shares its run, so a wait at any depth suspends the
// whole chain. When it finishes, ReturnAwaiter goes back to the caller.
std::coroutine_handle<> Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().run = caller.promise().run;
    callee.promise().caller = caller;
    return callee;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->ended = true;
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed()) return {};
    const auto run = std::make_shared<RoutineRun>(std::move(routine), &owner, owner.GetEngine());
    runs_.push_back(run);
    const Routine::Frame frame = run->routine.frame_;
    frame.promise().run = run.get();
    frame.resume();
    run->ended |= frame.done();

    RoutineHandle handle;
    handle.run_ = run;
    return handle;
}

void Routines::StopAll(const Component& owner) {
    for (const auto& run : runs_) run->ended |= run->owner == &owner;
}

void Routines::ResumeDue() {
    // The count is fixed first because resumed routines may start others, which have already run
    // up to their first wait. Indexing survives the vector's growth, and the run itself stays put
    // on the heap.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.ended || !run.IsDue()) continue;
        run.waiting.resume();
        run.ended |= run.routine.frame_.done();
    }
}

void Routines::DropEnded() {
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

}  // namespace koz
