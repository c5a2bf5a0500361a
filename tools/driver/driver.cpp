/*
 * Plays a user on one engine by sending Qt mouse and key events straight to its window and
 * stepping time by hand. Names are resolved by Find; a tap probes points on the object until one
 * would really hit it, then presses, releases and lets frames pass. Callers work in screen
 * coordinates, which SendMouse converts to window coordinates. Time moves through step_, so a
 * driver built with its own step function can advance more than this engine.
 */
#include "driver/driver.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/item_tree.h"
#include "engine/markup.h"

namespace koz {
namespace {

// Fractions of an object's extent to try, from the middle outwards.
constexpr double kProbes[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.08, 0.92, 0.03, 0.97};

// Nobody runs Qt's event loop here, so what QML has left for later is done now.
void FinishDeferredWork() {
    // Queued calls go first because one of them may ask for a deletion, which the next line then
    // carries out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Maps a fraction of the object's extent to the screen, (0, 0) and (1, 1) being opposite corners.
// Interface items measure from their corner, world objects from their centre: for a world size of
// 2 by 4, (0.5, 0.5) gives the local point (0, 0) and (0, 0) gives (-1, -2).
QPointF ScreenPoint(Object& object, QPointF fraction) {
    Engine& engine = object.GetEngine();
    const QSizeF size =
        object.InWorld() ? object.GetWorldSprite().value_or(WorldSprite{}).size : object.Size();
    const QPointF local(size.width() * fraction.x(), size.height() * fraction.y());
    if (!object.InWorld()) return engine.GetStage().WindowToScreen(object.Item()->mapToScene(local));
    return engine.GetScreen().ToScreen(object.ToWorld().map(local - QRectF({}, size).center()));
}

QRectF ScreenRect(const Engine& engine) {
    return QRectF(0, 0, engine.GetScreen().width, engine.GetScreen().height);
}

}  // namespace

// The engine is held by reference and must outlive the driver. An empty `step` is replaced here,
// so later calls of step_ need no check.
Driver::Driver(Engine& engine, std::function<void(double)> step)
    : engine_(engine), step_(step ? std::move(step) : [&engine](double dt) { engine.Step(dt); }) {}

Object* Driver::Find(const QString& name) const {
    QQuickItem* item = engine_.GetStage().Root();
    // Each level is settled before the next: for "Row/Button", once an active Row is found no
    // other Row is tried, even if that one holds no Button.
    for (const QString& part : name.split('/')) {
        QQuickItem* active = FindItemNamed(item, Include::ActiveOnly, part);
        item = active ? active : FindItemNamed(item, Include::Inactive, part);
        if (!item) return nullptr;
    }
    return engine_.GetStage().ObjectOf(item);
}

bool Driver::Shown(const QString& name) const {
    Object* object = Find(name);
    if (!object || !object->IsActive()) return false;
    const QPointF corner = ScreenPoint(*object, {0, 0}), opposite = ScreenPoint(*object, {1, 1});
    // An object that has a size but whose corners fall on one point is scaled away to nothing. One
    // without a size is judged by its position instead: the margin of 0.01 is there because an
    // empty QRectF intersects nothing.
    const bool collapsed = corner == opposite && !object->Size().isEmpty();
    return !collapsed &&
           QRectF(corner, opposite).normalized().adjusted(0, 0, 0.01, 0.01).intersects(ScreenRect(engine_));
}

QString Driver::Text(const QString& name) const {
    const Object* object = Find(name);
    // A missing object reads the same as an empty text.
    if (!object) return {};
    return IsTextField(object->Item()) ? object->Text() : PlainText(object->Text());
}

bool Driver::Reaches(Object& object, QPointF screen_point) {
    if (!ScreenRect(engine_).contains(screen_point)) return false;
    const Object* ui = engine_.GetStage().UiAt(screen_point);
    if (!object.InWorld()) {
        // A hit on a descendant counts, and so does one on a button around the object: a label is
        // tapped through the button that holds it.
        return ui && (ui == &object || object.Item()->isAncestorOf(ui->Item()) ||
                      (IsButton(ui->Item()) && ui->Item()->isAncestorOf(object.Item())));
    }
    const std::vector<Object*> hits = engine_.CollidersAt(engine_.GetScreen().ToWorld(screen_point));
    // Any interface item at the point blocks a world object, and so does another collider ahead of
    // it in the list.
    return !ui && !hits.empty() && hits.front() == &object;
}

std::optional<QPointF> Driver::PointOn(Object& object) {
    if (!object.InWorld()) engine_.GetStage().Layout();
    // Tries up to 81 points, the middle row first, starting at (0.5, 0.5) and then (0.3, 0.5).
    for (const double y : kProbes) {
        for (const double x : kProbes) {
            if (const QPointF point = ScreenPoint(object, {x, y}); Reaches(object, point)) return point;
        }
    }
    return std::nullopt;
}

void Driver::ScrollTo(Object& object) {
    for (QQuickItem* view = object.Item()->parentItem(); view; view = view->parentItem()) {
        const double range = view->property("contentHeight").toDouble() - view->height();
        if (!view->inherits("QQuickFlickable") || range <= 0) continue;
        // Brings the object's middle to the view's middle as far as the range allows. With content
        // 1000 high in a view of 400 the range is 600: a middle at 700 scrolls by 500, one at 900
        // would need 700 and stops at 600. The walk goes on outwards, so nested views are scrolled
        // too.
        const double off_centre =
            object.Item()->mapToItem(view, {0, object.Size().height() / 2}).y() - view->height() / 2;
        view->setProperty("contentY",
                          std::clamp(view->property("contentY").toDouble() + off_centre, 0.0, range));
    }
}

Outcome Driver::Tap(const QString& name) {
    Object* object = Find(name);
    return object ? Tap(*object) : Outcome{name + " is not in the scene"};
}

Outcome Driver::Tap(Object& object) {
    QPointF point;
    if (Outcome aimed = Aim(object, point); !aimed) return aimed;
    TapAt(point);
    return {};
}

Outcome Driver::Aim(Object& object, QPointF& screen_point) {
    if (!object.IsActive()) return {object.Name() + " is hidden"};
    if (!object.IsInteractable()) return {object.Name() + " is disabled"};
    std::optional<QPointF> point = PointOn(object);
    // Scrolling comes only after a first look has failed, so an object already in reach stays
    // where it is. `screen_point` is written on success only.
    if (!point) {
        ScrollTo(object);
        point = PointOn(object);
    }
    if (!point) return {object.Name() + " is covered or off the screen"};
    screen_point = *point;
    return {};
}

void Driver::TapAt(QPointF screen_point) {
    Press(screen_point);
    Release(screen_point);
    // Press and release share one moment; these frames let the game respond before the caller
    // looks again.
    Wait(2 * kFrame);
}

Outcome Driver::Type(const QString& name, const QString& text) {
    // Only the active window's items get the keyboard.
    QQuickWindow& window = engine_.GetStage().Window();
    window.show();
    window.requestActivate();
    // The activation comes through the platform's event queue, which has to be pumped before the
    // tap can give a field the focus.
    QCoreApplication::processEvents();

    if (const Outcome tapped = Tap(name); !tapped) return tapped;
    QQuickItem* field = window.activeFocusItem();
    // Whatever holds the focus after the tap decides, not the object that was named.
    if (!field || !IsTextField(field)) return {name + " takes no text"};
    QMetaObject::invokeMethod(field, "selectAll");
    Key(Qt::Key_Delete);
    // Going by whole code points keeps a character outside the 16-bit range as one key press
    // instead of two surrogate halves. Each key takes a frame, so "1600" takes five with the
    // Delete before it.
    for (const char32_t character : text.toUcs4()) Key(Qt::Key_unknown, QString::fromUcs4(&character, 1));
    return {};
}

Outcome Driver::Choose(const QString& name, int index) {
    const Outcome opened = Tap(name);
    return opened ? Tap("Choice" + QString::number(index)) : opened;
}

void Driver::Key(Qt::Key key, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&engine_.GetStage().Window(), &event);
    }
    Wait(kFrame);
}

void Driver::Drag(QPointF from, QPointF to, double seconds) {
    engine_.GetStage().Layout();
    Press(from);
    Wait(kFrame);
    // At 60 frames a second, 0.1 seconds make 6 moves; a duration of 0 still makes one, straight
    // to the end.
    const int frames = std::max(1, qRound(seconds / kFrame));
    for (int frame = 1; frame <= frames; ++frame) {
        Move(from + (to - from) * frame / frames);
        // The release follows the last move at once, so the pointer never rests for a frame before
        // it lifts.
        if (frame == frames) Release(to);
        Wait(kFrame);
    }
}

void Driver::Press(QPointF screen_point) { SendMouse(QEvent::MouseButtonPress, screen_point); }

void Driver::Move(QPointF screen_point) { SendMouse(QEvent::MouseMove, screen_point); }

void Driver::Release(QPointF screen_point) { SendMouse(QEvent::MouseButtonRelease, screen_point); }

void Driver::SendMouse(QEvent::Type type, QPointF screen_point) {
    const QPointF point = engine_.GetStage().ScreenToWindow(screen_point);
    // Qt wants the button that caused the event, none for a move, and then the buttons held after
    // it, none for a release. A move therefore always counts as a drag with the left button.
    QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Qt judges double taps and flick speeds by timestamps in milliseconds, so they follow the
    // engine's clock: 1.5 seconds become 1500.
    event.setTimestamp(qRound64(engine_.RealTime() * 1000));
    QCoreApplication::sendEvent(&engine_.GetStage().Window(), &event);
    FinishDeferredWork();
}

void Driver::Wait(double seconds, double frame) {
    // The last step is cut to what is left: 0.04 seconds at 60 frames a second run as two full
    // frames and one of about 0.0067. The slack keeps a rounding remainder from adding another
    // step. `frame` must be above 0.
    for (double left = seconds; left > kTimeSlack; left -= frame) step_(std::min(frame, left));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeout, double frame) {
    // The condition is checked before the first step and after each one, so a timeout of 0 still
    // checks once. Whole frames are stepped: a timeout of 1 with frames of 0.4 gives up after 1.2.
    for (double waited = 0; !condition(); waited += frame) {
        if (waited >= timeout) return false;
        step_(frame);
    }
    return true;
}

bool Driver::WaitShown(const QString& name, double timeout) {
    return WaitUntil([&] { return Shown(name); }, timeout);
}

bool Driver::Shot(const QString& path) {
    FinishDeferredWork();
    return engine_.GetStage().Capture().save(path);
}

}  // namespace koz
