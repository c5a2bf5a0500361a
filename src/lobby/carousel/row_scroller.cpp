/*
 * Moves the row in three modes that Step tells apart. While dragging, DragTo places the row and
 * Step merely measures its speed; after release Step pulls it back if it is beyond an end, or else
 * lets it coast on that speed. Position is read from the row itself each time.
 */
#include "lobby/carousel/row_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace koz {
namespace {

constexpr double kLongestStretch = 100;
constexpr double kStretchGive = 0.55;  // How much of the finger's way the row follows just beyond an end.
// Rates of exponential change, a second.
constexpr double kVelocityTracking = 20;
constexpr double kFriction = 5;
constexpr double kPullBack = 12;
constexpr double kStandstill = 30;  // Slower than this the row stops.
constexpr double kAtEnd = 0.5;

// Grows ever more slowly and stays below kLongestStretch: 100 beyond the end shows as 55 / 1.55,
// about 35.
double Stretched(double overshoot) {
    const double pulled = overshoot * kStretchGive;
    return pulled / (1 + std::abs(pulled) / kLongestStretch);
}

}  // namespace

double RowScroller::X() const { return row_.Position().x(); }

void RowScroller::SetX(double x) { row_.SetPosition({x, row_.Position().y()}); }

double RowScroller::Overshoot(double x) const { return x - std::clamp(x, min_x_, max_x_); }

void RowScroller::BeginDrag() {
    Enabled = dragging_ = true;
    Velocity = 0;
    drag_start_ = last_x_ = X();
}

void RowScroller::DragTo(double distance) {
    if (!Enabled) return;
    const double x = drag_start_ + distance;
    SetX(x - Overshoot(x) + Stretched(Overshoot(x)));
}

void RowScroller::Step(double dt) {
    // A zero time step would divide by zero below.
    if (!Enabled || dt <= 0) return;
    if (dragging_) {
        const double moved = X() - std::exchange(last_x_, X());
        // Smooths out jumps between frames: at 0.02 seconds a frame, about 67% of the old speed is
        // kept.
        Velocity = std::lerp(moved / dt, Velocity, std::exp(-kVelocityTracking * dt));
    } else if (const double overshoot = Overshoot(X()); overshoot != 0) {
        const double left = overshoot * std::exp(-kPullBack * dt);
        Velocity = 0;
        // Snapping the last half unit lands the row exactly on its end, which IsInRange needs.
        SetX(std::clamp(X(), min_x_, max_x_) + (std::abs(left) < kAtEnd ? 0 : left));
    } else if (Velocity != 0) {
        // Released at 500, the row takes about 0.56 seconds to fall below kStandstill.
        Velocity = std::abs(Velocity) < kStandstill ? 0 : Velocity * std::exp(-kFriction * dt);
        SetX(X() + Velocity * dt);
    }
}

}  // namespace koz
