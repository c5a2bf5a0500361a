/*
 * Turns pointer input into page changes. DragController passes the finger's way to the row
 * scroller and, once the drag ends, runs Settle to choose a page. SwipeDetectorMain watches the
 * whole screen and turns a page by the arrows' path. The two meet in the carousel's HasSwipe: a
 * press clears it, a swipe sets it, and Settle gives way when it is set.
 */
#include "lobby/carousel/carousel_gestures.h"

#include <QLineF>
#include <QQuickItem>
#include <QtMath>

#include "engine/engine.h"
#include "lobby/carousel/carousel_view.h"

namespace koz {
namespace {

constexpr double kSwipeGrace = 0.1;  // Seconds for which a drag's end waits to hear of a swipe.
constexpr double kFlingSpeed = 500;
constexpr double kStoppedSpeed = 0.1;
constexpr double kRestAfterFling = 0.3;

// In pixels, seconds and degrees.
constexpr double kMinSwipeDistance = 20;
// The stroke's mean speed: 60 pixels in 0.02 seconds pass, since more than 40 are needed, but in
// 0.05 seconds they fail, since that takes more than 100.
constexpr double kMinSwipeSpeed = 2000;
constexpr double kSwipeAngle = 30;

}  // namespace

DragController::DragController(Object& object, MyCaruselView& carousel)
    : Component(object), carousel_(carousel) {
    PointerEvents& pointer = object.Pointer();
    pointer.Down.Listen(this, [this](QPointF position) { press_ = position; });
    pointer.DragBegin.Listen(this, [this](QPointF) { OnBeginDrag(); });
    pointer.Drag.Listen(this, [this](QPointF position) { OnDrag(position); });
    pointer.DragEnd.Listen(this, [this](QPointF) { OnEndDrag(); });
}

void DragController::OnBeginDrag() {
    // A Settle left from the previous drag would otherwise move the row under the finger.
    StopAllRoutines();
    carousel_.BeginDrag();
    if (Object* pressed = GetEngine().GetInput().PressedUi()) pressed->CancelTap();
}

void DragController::OnDrag(QPointF position) {
    const Stage& stage = GetEngine().GetStage();
    // Both points go through the same mapping, so their difference is in the item's own units and
    // not in screen pixels.
    const auto x_of = [&](QPointF point) {
        return GetObject().Item()->mapFromScene(stage.ScreenToWindow(point)).x();
    };
    carousel_.Scroller().DragTo(x_of(position) - x_of(press_));
}

void DragController::OnEndDrag() {
    carousel_.Scroller().EndDrag();
    StartRoutine(Settle());
}

Routine DragController::Settle() {
    co_await Seconds(kSwipeGrace);
    if (carousel_.HasSwipe) co_return;
    if (!carousel_.CheckIsDraggedElastic()) co_return carousel_.AdoptCurrentPage();  // It springs back.
    const RowScroller& scroller = carousel_.Scroller();
    // A fast release coasts until the scroller stops it, which also happens as soon as the row
    // passes an end. A slower one goes straight to the nearest page.
    if (std::abs(scroller.Velocity) >= kFlingSpeed) {
        while (std::abs(scroller.Velocity) >= kStoppedSpeed) co_await NextFrame();
        co_await Seconds(kRestAfterFling);
    }
    carousel_.GoToPageX(carousel_.GetCurrentPage());
}

void SwipeDetectorMain::Update() {
    const Input& input = GetEngine().GetInput();
    if (input.Pressed()) {
        carousel_.HasSwipe = false;
        press_ = input.Position();
        press_time_ = GetEngine().Time();
    }
    if (!input.Released()) return;

    const QLineF stroke(press_, input.Position());
    const double seconds = GetEngine().Time() - press_time_;
    // Multiplying by the time instead of dividing by it also copes with a stroke of zero seconds.
    if (stroke.length() <= kMinSwipeDistance || stroke.length() <= kMinSwipeSpeed * seconds) return;
    // Absolute values fold all directions into 0 to 90 degrees: 40 across and 20 down is about 27
    // and passes, 40 and 30 is about 37 and does not.
    if (qRadiansToDegrees(std::atan2(std::abs(stroke.dy()), std::abs(stroke.dx()))) >= kSwipeAngle) return;
    carousel_.HasSwipe = true;
    if (stroke.dx() > 0) return carousel_.LeftArrowPressed();
    carousel_.RightArrowPressed();
}

}  // namespace koz
