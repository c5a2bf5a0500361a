#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace koz {

// Why an asynchronous operation did not succeed.
struct Failure {
    static constexpr auto kCancelled = "cancelled";

    QString code;  // Stable, for the program: "permission-denied", "timeout", ...
    QString message;
};

// The value of an operation that only succeeds or fails.
using Done = std::monostate;

template <class T = Done>
struct Result {
    T value{};
    std::optional<Failure> failure;

    bool Ok() const { return !failure; }
    bool IsCanceled() const { return failure && failure->code == Failure::kCancelled; }
    bool IsFaulted() const { return failure && !IsCanceled(); }
};

// The future result of an operation. Copies share one result. Whoever starts the operation keeps a copy
// and settles it from its own `Step`, so continuations run on the main thread and in order.
// A routine can also `co_await` a task, which gives the `Result`.
template <class T = Done>
class Task {
public:
    using Continuation = std::function<void(const Result<T>&)>;

    // Runs `continuation` with the result, unless `owner` is gone by then.
    void Then(const QObject* owner, Continuation continuation) const {
        if (state_->result) return continuation(*state_->result);
        state_->waiting.emplace_back(owner, std::move(continuation));
    }

    bool IsCompleted() const { return state_->result.has_value(); }
    const Result<T>& GetResult() const { return state_->result.value(); }

    // Only the first outcome counts.
    void Resolve(T value = {}) const { Settle({std::move(value), std::nullopt}); }
    void Fail(Failure failure) const { Settle({T{}, std::move(failure)}); }
    void Settle(Result<T> result) const {
        const auto state = state_;  // A continuation may destroy this copy.
        if (state->result) return;
        state->result = std::move(result);
        for (const auto& [owner, continuation] : std::exchange(state->waiting, {})) {
            if (owner) continuation(*state->result);
        }
    }

private:
    struct State {
        std::optional<Result<T>> result;
        std::vector<std::pair<QPointer<const QObject>, Continuation>> waiting;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace koz
