#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace koz {

class Object;

// A handle on a running animation; an empty handle counts as finished. It ends with its target object.
//     panel.MoveYTo(-60, 1).Ease(QEasingCurve::OutBack).Delay(3).OnComplete(this, [this] { ... });
class Tween {
public:
    // Called when the delay ends, to read the start value; answers the function that applies the eased
    // progress.
    using Begin = std::function<std::function<void(double)>()>;

    Tween Delay(double seconds) const;
    Tween Ease(QEasingCurve::Type curve) const;  // OutQuad by default.
    Tween Yoyo() const;                          // There and back, without end.
    Tween OnStart(const QObject* owner, std::function<void()> action) const;
    Tween OnComplete(const QObject* owner, std::function<void()> action) const;

    // Stops where it is, without its completion.
    void Kill() const;
    bool IsActive() const;

private:
    friend class Tweens;
    struct State;
    std::shared_ptr<State> state_;
};

// All the running tweens of one engine.
class Tweens {
public:
    // A motion is killed by `Object::KillTweens`; an effect (a fade, a counting text) outlasts that.
    enum class Kind { Motion, Effect };

    Tween Start(Object& target, Kind kind, double seconds, Tween::Begin begin);
    void KillMotion(const Object& target);
    void Advance(double now);
    bool IsIdle() const { return running_.empty(); }

private:
    static void Advance(Tween::State& tween, double now);

    std::vector<Tween> running_;
};

}  // namespace koz
