/*
 * Turns the window's raw events into a state that holds still for a frame, and into pointer events
 * for objects. The event filter queues what arrives, and `BeginFrame` replays it up to the first
 * press or release, leaving the rest for later frames. A press chooses the listener, which then
 * gets the drag events and the release wherever the pointer has gone.
 */
#include "engine/input.h"

#include <QQuickWindow>

#include "engine/item_tree.h"
#include "engine/object.h"
#include "engine/stage.h"

namespace koz {
namespace {

// In screen points, and it must be exceeded: a move by (6, 8) is exactly 10 long and starts no
// drag yet.
constexpr double kDragThreshold = 10;

bool IsBackButton(int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; }

}  // namespace

Input::Input(Stage& stage) : stage_(stage) { stage.Window().installEventFilter(this); }

bool Input::KeyDown(Qt::Key key) const { return std::ranges::count(keys_, key) > 0; }

bool Input::BackPressed() const {
    // `RecordKey` drops Backspace during typing, so deleting text does not count as going back.
    return std::ranges::any_of(keys_, IsBackButton) || KeyDown(Qt::Key_Backspace);
}

bool Input::eventFilter(QObject*, QEvent* event) {
    const auto record = [&](Phase phase) {
        const auto* pointer = static_cast<QPointerEvent*>(event);
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // A mouse move names no button and passes; a press or release of any button but the left
        // is dropped.
        if (pointer->points().isEmpty() || (mouse && (mouse->button() & ~Qt::MouseButtons(Qt::LeftButton))))
            return;
        RecordPointer(phase, pointer->points().first().position());
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: record(Phase::Press); break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate: record(Phase::Move); break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd: record(Phase::Release); break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) RecordKey(key->key());
            return key->key() == Qt::Key_Back;  // Unclaimed, it would close the app.
        }
        default: break;
    }
    return false;
}

void Input::RecordPointer(Phase phase, QPointF window_point) {
    const QPointF position = stage_.WindowToScreen(window_point);
    // Looked up on arrival, because the press may be applied some frames later, when something
    // else lies there.
    Object* ui = phase == Phase::Press ? stage_.UiAt(position) : nullptr;
    changes_.push_back({phase, position, ui});

    QQuickItem* focused = stage_.Window().activeFocusItem();
    if (phase == Phase::Press && focused && IsTextField(focused) && (!ui || ui->Item() != focused)) {
        focused->setFocus(false);
    }
}

void Input::RecordKey(int key) {
    const QQuickItem* focused = stage_.Window().activeFocusItem();
    const bool typing = focused && IsTextField(focused) && focused->isVisible();
    if (!typing || IsBackButton(key)) next_keys_.push_back(key);
}

void Input::BeginFrame() {
    keys_ = std::exchange(next_keys_, {});
    // One press or release a frame, so that a quick tap is never missed.
    phase_ = Phase::Move;
    while (phase_ == Phase::Move && !changes_.empty()) {
        const Change change = changes_.front();
        changes_.pop_front();
        Apply(change);
    }
}

void Input::Apply(const Change& change) {
    // Comes before the phase is handled, so a dragged object gets its last `Drag` before `Up`.
    Move(change.position);
    // A touch that no control takes comes a second time as a mouse event.
    if (change.phase == Phase::Move || held_ == (change.phase == Phase::Press)) return;
    phase_ = change.phase;
    held_ = Pressed();
    if (Pressed()) {
        press_position_ = position_;
        pressed_ui_ = change.ui;
        listener_ = ListenerOf(change.ui);
        if (listener_) listener_->Pointer().Down.Emit(position_);
        return;
    }
    // Both are reset before anything is sent or returned, so no drag carries over into the next
    // press.
    Object* listener = std::exchange(listener_, nullptr);
    const bool dragged = std::exchange(dragging_, false);
    if (!listener) return;
    listener->Pointer().Up.Emit(position_);
    if (!dragged) return;
    // The object under the pointer hears of the drop before the dragged one hears that its drag is
    // over.
    if (Object* target = ListenerOf(stage_.UiAt(position_))) target->Pointer().Drop.Emit(position_);
    listener->Pointer().DragEnd.Emit(position_);
}

void Input::Move(QPointF position) {
    // The new position is stored even when nothing is held or listening, as the swap is evaluated
    // first.
    if (std::exchange(position_, position) == position || !held_ || !listener_) return;
    // Measured from the press, not from the last move, so slow drags count too. Once begun, a drag
    // goes on even if the pointer returns to its start.
    if (!dragging_ && QLineF(press_position_, position).length() > kDragThreshold) {
        dragging_ = true;
        listener_->Pointer().DragBegin.Emit(position);
    }
    if (dragging_) listener_->Pointer().Drag.Emit(position);
}

// Climbs from the object hit to the nearest one, itself included, that has pointer events; null
// when there is none.
Object* Input::ListenerOf(Object* hit) const {
    while (hit && !hit->PointerIfAny()) hit = hit->Parent();
    return hit;
}

}  // namespace koz
