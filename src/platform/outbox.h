#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace koz {

// Holds back a client's answers and events until its `Step`, so that no caller is re-entered.
class Outbox {
public:
    void Post(std::function<void()> action) { PostAfter(0, std::move(action)); }
    void PostAfter(double seconds, std::function<void()> action) {
        letters_.push_back({seconds, std::move(action)});
    }

    // Runs what is due, in the order of posting. What those actions post waits for the next step.
    void Step(double dt) {
        if (letters_.empty()) return;
        std::vector<Letter> due;
        for (Letter& letter : std::exchange(letters_, {})) {
            letter.seconds_left -= dt;
            (letter.seconds_left > 0 ? letters_ : due).push_back(std::move(letter));
        }
        for (const Letter& letter : due) letter.action();
    }

private:
    struct Letter {
        double seconds_left;
        std::function<void()> action;
    };
    std::vector<Letter> letters_;
};

}  // namespace koz
