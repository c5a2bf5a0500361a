#pragma once

namespace koz {

class Object;

// Moves a row sideways with the finger, lets it coast, and pulls it back from beyond its ends.
// Distances are canvas units.
class RowScroller {
public:
    RowScroller(Object& row, double min_x, double max_x) : row_(row), min_x_(min_x), max_x_(max_x) {}

    // Off while something else moves the row.
    bool Enabled = true;
    double Velocity = 0;  // Units a second.

    void BeginDrag();
    // `distance` is the finger's, from where the drag began.
    void DragTo(double distance);
    void EndDrag() { dragging_ = false; }
    void Step(double dt);

    bool IsInRange() const { return Overshoot(X()) == 0; }

private:
    double X() const;
    void SetX(double x);
    double Overshoot(double x) const;

    Object& row_;
    const double min_x_;
    const double max_x_;
    bool dragging_ = false;
    double drag_start_ = 0;
    double last_x_ = 0;
};

}  // namespace koz
