#pragma once

#include <chrono>
#include <cstdint>

namespace koz::server {

// A moment in milliseconds since the Unix epoch, or a duration in milliseconds.
using Millis = std::int64_t;
constexpr Millis kSecond = 1000;

// The server's only source of time. It never runs backwards and may be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis Now() const = 0;
};

// The date at start plus steady time since, so that setting the machine's clock times nobody out.
class SystemClock final : public Clock {
public:
    Millis Now() const override {
        const auto now = started_at_ + (std::chrono::steady_clock::now() - steady_start_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    }

private:
    std::chrono::system_clock::time_point started_at_ = std::chrono::system_clock::now();
    std::chrono::steady_clock::time_point steady_start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    static constexpr Millis kStart = 1'750'000'000'000;  // 15 June 2025, 15:06:40 UTC.

    Millis Now() const override { return now_; }
    void Advance(Millis duration) { now_ += duration; }

private:
    Millis now_ = kStart;
};

}  // namespace koz::server
