#include "engine/delayed_calls.h"

#include <algorithm>

#include "engine/routine.h"

namespace koz {

void DelayedCalls::Add(const Component* owner, double time, std::function<void()> action,
                       const QString& name) {
    calls_.emplace(time, Call{owner, std::move(action), name, round_});
}

void DelayedCalls::Cancel(const Component* owner, const QString& name) {
    std::erase_if(calls_, [&](const auto& entry) { return entry.second.Is(owner, name); });
}

bool DelayedCalls::Has(const Component* owner, const QString& name) const {
    return std::ranges::any_of(calls_, [&](const auto& entry) { return entry.second.Is(owner, name); });
}

void DelayedCalls::RunDue(double now) {
    // A call added in this round waits for the next, so one that renews itself cannot hold up the frame.
    ++round_;
    while (!calls_.empty() && calls_.begin()->first <= now + kTimeSlack &&
           calls_.begin()->second.round < round_) {
        calls_.extract(calls_.begin()).mapped().action();
    }
}

}  // namespace koz
