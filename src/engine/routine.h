#pragma once

#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/task.h"
#include "engine/tween.h"

namespace koz {

class Component;

// Sums of frame times fall a hair short of the round number they stand for.
constexpr double kTimeSlack = 1e-9;

// What a routine can `co_await`, besides another `Routine` and a `Task`.
struct Wait {
    std::optional<double> seconds;
    std::function<bool()> condition;
};
// Of scaled time, and at least until the next frame.
inline Wait Seconds(double seconds) { return {seconds, nullptr}; }
inline Wait NextFrame() { return Seconds(0); }
// Tested at once and then every frame. Name the lambda first: GCC 12 mishandles it as a temporary.
inline Wait Until(const std::function<bool()>& condition) { return {std::nullopt, condition}; }
// Completed or killed.
inline Wait Finished(const Tween& tween) {
    return Until([tween] { return !tween.IsActive(); });
}

struct RoutineRun;

// A function that waits and goes on in later frames. It runs once it is handed to
// `Component::StartRoutine` or awaited by another routine. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        bool await_suspend(Frame frame);
    };
    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        Task<T> task;
        Result<T> await_resume() const { return task.GetResult(); }
    };
    struct CallAwaiter : std::suspend_always {
        Frame callee;
        std::coroutine_handle<> await_suspend(Frame caller) const;
    };
    struct ReturnAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        WaitAwaiter await_transform(Wait wait) { return {{}, std::move(wait)}; }
        CallAwaiter await_transform(const Routine& routine) { return {{}, routine.frame_}; }
        template <class T>
        TaskAwaiter<T> await_transform(const Task<T>& task) {
            return {{{}, Until([task] { return task.IsCompleted(); })}, task};
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Refers to a started routine; an empty handle refers to none.
class RoutineHandle {
public:
    // A routine that stops itself goes on up to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    friend class Routines;
    std::weak_ptr<RoutineRun> run_;
};

// All the started routines of one engine, resumed in the order in which they were started.
class Routines {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void ResumeDue();
    void DropEnded();

private:
    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace koz
