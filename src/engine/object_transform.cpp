// Where an object is, and the tweens that move it.
#include <QQuickItem>
#include <cmath>

#include "engine/engine.h"
#include "engine/placement.h"

namespace koz {
namespace {

constexpr auto kAnchoredPosition = "at";

// The tween of one value, which is read when the tween begins.
template <class Value, class Read, class Write>
Tween Animate(Object& object, Tweens::Kind kind, Value to, double seconds, Read read, Write write) {
    // Two stages: the outer function runs at the start and fixes `from`, and the one it returns
    // runs for each step. Both hold `object` by reference, so it has to outlive the tween.
    return object.GetEngine().GetTweens().Start(object, kind, seconds, [=, &object] {
        const Value from = std::invoke(read, object);
        return [=, &object](double progress) {
            // The last step writes `to` itself, because the interpolated sum could miss it by a
            // rounding error.
            std::invoke(write, object, progress == 1 ? to : from + (to - from) * progress);
        };
    });
}

template <class Value, class Read, class Write>
Tween Motion(Object& object, Value to, double seconds, Read read, Write write) {
    return Animate(object, Tweens::Kind::Motion, to, seconds, read, write);
}

template <class Read, class Write>
Tween Turn(Object& object, double to, double seconds, Read read, Write write) {
    // Shifts the start by whole turns to within 180 degrees of the target. From 350 to 10, the
    // remainder of 340 is -20, so the tween runs from -10 to 10 instead of back through 180, and
    // still ends on exactly 10.
    const auto nearest = [=](const Object& turned) {
        return to + std::remainder(std::invoke(read, turned) - to, 360);
    };
    return Motion(object, to, seconds, nearest, write);
}

}  // namespace

// An item counts as anchored when its type declares the property `at`; its position is then stored
// there and not in `position_`.
bool Object::IsAnchored() const {
    return !in_world_ && item_->metaObject()->indexOfProperty(kAnchoredPosition) >= 0;
}

QPointF Object::Position() const { return IsAnchored() ? Read(kAnchoredPosition).toPointF() : position_; }

void Object::SetPosition(QPointF position) {
    if (IsAnchored()) return Set(kAnchoredPosition, position);
    position_ = position;
    TransformChanged();
}

void Object::SetAngle(double degrees) {
    angle_ = degrees;
    TransformChanged();
}

// An item has a single scale, reported for both axes. `SetScale` accordingly uses only `x` for
// items and ignores `y`.
QPointF Object::Scale() const { return in_world_ ? scale_ : QPointF(item_->scale(), item_->scale()); }

void Object::SetScale(double x, double y) {
    if (!in_world_) return item_->setScale(x);
    scale_ = {x, y};
    TransformChanged();
}

QSizeF Object::Size() const { return item_->size(); }

void Object::SetSize(QSizeF size) { item_->setSize(size); }

void Object::TransformChanged() {
    // The stage is told that something in the world changed; nothing is written to the item here.
    if (in_world_) return engine_.GetStage().WorldChanged();
    // Made on first need and owned by the item, so items that are not moved or turned carry no
    // extra transform.
    if (!placement_) placement_ = new Placement(item_);
    // Qt Quick has y down and turns clockwise, so both signs flip: position (3, 5) becomes a shift
    // of (3, -5), and 90 degrees a rotation of -90.
    placement_->Set(QTransform::fromTranslate(position_.x(), -position_.y()));
    item_->setRotation(-angle_);
}

// Each QTransform call acts before the earlier ones, so a point is scaled, then turned, then
// shifted, and last taken through the parents. At position (10, 0), angle 90 and scale 2, the
// point (1, 0) goes to (2, 0), (0, 2) and then (10, 2).
QTransform Object::ToWorld() const {
    QTransform local = QTransform::fromTranslate(position_.x(), position_.y());
    local.rotate(angle_).scale(scale_.x(), scale_.y());
    return world_parent_ ? local * world_parent_->ToWorld() : local;
}

// An item's centre goes from item to window to screen to world; `SetWorldPosition` takes the same
// way back.
QPointF Object::WorldPosition() const {
    if (in_world_) return world_parent_ ? world_parent_->ToWorld().map(position_) : position_;
    const QPointF in_window = item_->mapToScene(QRectF({}, item_->size()).center());
    return engine_.GetScreen().ToWorld(engine_.GetStage().WindowToScreen(in_window));
}

void Object::SetWorldPosition(QPointF position) {
    if (in_world_)
        return SetPosition(world_parent_ ? world_parent_->ToWorld().inverted().map(position) : position);
    const auto in_parent = [this](QPointF world) {
        return item_->parentItem()->mapFromScene(
            engine_.GetStage().ScreenToWindow(engine_.GetScreen().ToScreen(world)));
    };
    // An item's position is an offset or an anchored value, not a point in its parent, so only the
    // difference between two mapped points is of use. A difference of (12, 8) in the parent
    // becomes a move by (12, -8).
    const QPointF offset = in_parent(position) - in_parent(WorldPosition());
    MoveBy({offset.x(), -offset.y()});
}

// Only world objects have a `world_parent_`, so an item's world angle is just its own, whatever
// its parents do.
double Object::WorldAngle() const { return angle_ + (world_parent_ ? world_parent_->WorldAngle() : 0); }

// Takes the parents' share off. With the parent at 30 and the own angle 20, a world angle of 90
// gives 20 + 90 - 50 = 60.
void Object::SetWorldAngle(double degrees) { SetAngle(angle_ + degrees - WorldAngle()); }

void Object::SetParent(Object& parent) {
    // Both are read before the hierarchy changes, since afterwards they would be worked out from
    // the new parent.
    const QPointF position = WorldPosition();
    const double angle = WorldAngle();
    // Moves ownership as well as drawing: from here on the item is deleted along with the new
    // parent.
    item_->setParent(parent.item_);
    item_->setParentItem(parent.item_);
    if (in_world_) {
        const auto stretch = [](const Object* object) {
            return object ? std::sqrt(std::abs(object->ToWorld().determinant())) : 1;
        };
        // Uses the old `world_parent_`, so it has to precede the assignment. The square root of
        // the determinant is the mean scale: going from a parent of scale 2 to one of scale 4
        // turns an own scale of 1 into 0.5.
        scale_ *= stretch(world_parent_) / stretch(&parent);
        world_parent_ = &parent;
        SetWorldAngle(angle);
    }
    // Comes last, as it needs the new parent in place. For an item only the position is kept, not
    // the angle or scale on screen.
    SetWorldPosition(position);
}

bool Object::Collides(QPointF world_point) const {
    if (!collider_) return false;
    // Testing in local space lets the box turn and grow with the object. With a 2 by 2 box at
    // scale 3, a point 2.5 to the right of the centre maps to 0.83 and hits, as the limit is 1.
    // Edges count as inside.
    const QPointF local = ToWorld().inverted().map(world_point);
    return std::abs(local.x()) <= collider_->width() / 2 && std::abs(local.y()) <= collider_->height() / 2;
}

Tween Object::MoveTo(QPointF position, double seconds) {
    return Motion(*this, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween Object::MoveXTo(double x, double seconds) {
    return Motion(
        *this, x, seconds, [](Object& object) { return object.Position().x(); },
        [](Object& object, double value) {
            // Reads y afresh at each step, so a change of y made during the tween is kept.
            object.SetPosition({value, object.Position().y()});
        });
}

Tween Object::MoveYTo(double y, double seconds) {
    return Motion(
        *this, y, seconds, [](Object& object) { return object.Position().y(); },
        [](Object& object, double value) {
            object.SetPosition({object.Position().x(), value});
        });
}

Tween Object::WorldMoveTo(QPointF position, double seconds) {
    // Each step converts from world coordinates anew, so the path holds in the world even if the
    // parent moves meanwhile.
    return Motion(*this, position, seconds, &Object::WorldPosition, &Object::SetWorldPosition);
}

Tween Object::RotateTo(double degrees, double seconds) {
    return Turn(*this, degrees, seconds, &Object::Angle, &Object::SetAngle);
}

Tween Object::WorldRotateTo(double degrees, double seconds) {
    return Turn(*this, degrees, seconds, &Object::WorldAngle, &Object::SetWorldAngle);
}

Tween Object::ScaleTo(double scale, double seconds) {
    return Motion(*this, QPointF(scale, scale), seconds, &Object::Scale,
                  [](Object& object, QPointF value) { object.SetScale(value.x(), value.y()); });
}

Tween Object::ResizeTo(QSizeF size, double seconds) {
    return Motion(*this, size, seconds, &Object::Size, &Object::SetSize);
}

void Object::KillTweens() { engine_.GetTweens().KillMotion(*this); }

Tween Object::FadeTo(double alpha, double seconds) {
    // An `Effect`, not a `Motion`, which is why `KillTweens` leaves it running.
    return Animate(*this, Tweens::Kind::Effect, alpha, seconds, &Object::Alpha, &Object::SetAlpha);
}

Tween Object::Count(double from, double to, double seconds, std::function<void(double)> show) {
    return Animate(
        *this, Tweens::Kind::Effect, to, seconds, [from](Object&) { return from; },
        [show](Object&, double value) { show(value); });
}

}  // namespace koz
