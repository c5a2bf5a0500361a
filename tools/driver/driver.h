#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/engine.h"

namespace koz {

// The outcome of an action: true, or false with the reason.
struct Outcome {
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

// A person's fingers and eyes on one engine: real pointer and key events, on simulated time.
// An action lets the frames pass that the game needs to see it.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    // `step` advances everything that is simulated; by default just this engine.
    explicit Driver(Engine& engine, std::function<void(double)> step = {});

    Engine& GetEngine() const { return engine_; }

    // Taps the visible area of an object, scrolling to it first. "Row/Button" looks under another object.
    // Fails when the object is hidden, covered or disabled.
    Outcome Tap(const QString& name);
    Outcome Tap(Object& object);
    // Where `Tap` would tap the object, scrolling to it first; fails as `Tap` does.
    Outcome Aim(Object& object, QPointF& screen_point);
    void TapAt(QPointF screen_point);
    // Taps a text field and replaces its text key by key.
    Outcome Type(const QString& name, const QString& text);
    // Opens a dropdown and taps one of its rows.
    Outcome Choose(const QString& name, int index);
    void Key(Qt::Key key, const QString& text = {});
    void Back() { Key(Qt::Key_Escape); }
    void Drag(QPointF from, QPointF to, double seconds);

    // The parts of a gesture; no time passes.
    void Press(QPointF screen_point);
    void Move(QPointF screen_point);
    void Release(QPointF screen_point);
    // Where a tap would reach the object as things stand.
    std::optional<QPointF> PointOn(Object& object);

    void Wait(double seconds, double frame = kFrame);
    // Answers whether the condition came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double timeout = 30, double frame = kFrame);
    bool WaitShown(const QString& name, double timeout = 30);

    Object* Find(const QString& name) const;  // An active one if there is one.
    bool Shown(const QString& name) const;    // Active and at least partly on the screen.
    QString Text(const QString& name) const;  // As a reader sees it.
    bool Shot(const QString& path);

private:
    void SendMouse(QEvent::Type type, QPointF screen_point);
    void ScrollTo(Object& object);
    bool Reaches(Object& object, QPointF screen_point);

    Engine& engine_;
    std::function<void(double)> step_;
};

}  // namespace koz
