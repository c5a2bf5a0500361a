/*
 * Runs animations from the engine's clock. Start queues a tween, and the setters on its handle
 * write to state that all copies share. Each Advance works out progress from the time since
 * creation, less the delay, and passes it through the curve to the apply function. Killed tweens
 * and those whose target has gone are skipped and then removed.
 */
#include "engine/tween.h"

#include <cmath>

#include "engine/engine.h"

namespace koz {
namespace {

struct Callback {
    QPointer<const QObject> owner;
    std::function<void()> action;

    void operator()() const {
        // The owner is null if no callback was set or if it has been destroyed, and then nothing
        // runs.
        if (owner) action();
    }
};

}  // namespace

struct Tween::State {
    QPointer<Object> target;
    Tweens::Kind kind;
    double created;
    double seconds;
    Begin begin;

    double delay = 0;
    QEasingCurve curve{QEasingCurve::OutQuad};
    bool yoyo = false;
    bool ended = false;
    std::function<void(double)> apply{};
    Callback on_start{};
    Callback on_complete{};
};

Tween Tween::Delay(double seconds) const {
    state_->delay = seconds;
    return *this;
}

Tween Tween::Ease(QEasingCurve::Type curve) const {
    state_->curve.setType(curve);
    return *this;
}

Tween Tween::Yoyo() const {
    state_->yoyo = true;
    return *this;
}

Tween Tween::OnStart(const QObject* owner, std::function<void()> action) const {
    state_->on_start = {owner, std::move(action)};
    return *this;
}

Tween Tween::OnComplete(const QObject* owner, std::function<void()> action) const {
    state_->on_complete = {owner, std::move(action)};
    return *this;
}

void Tween::Kill() const {
    if (state_) state_->ended = true;
}

bool Tween::IsActive() const {
    return state_ && !state_->ended && state_->target && !state_->target->IsDestroyed();
}

Tween Tweens::Start(Object& target, Kind kind, double seconds, Tween::Begin begin) {
    Tween& tween = running_.emplace_back();
    // These arguments fill the first five members of State in the order of their declaration.
    tween.state_ =
        std::make_shared<Tween::State>(&target, kind, target.GetEngine().Time(), seconds, std::move(begin));
    return tween;
}

void Tweens::KillMotion(const Object& target) {
    for (const Tween& tween : running_) {
        if (tween.state_->kind == Kind::Motion && tween.state_->target == &target) tween.Kill();
    }
}

void Tweens::Advance(double now) {
    // By index: callbacks start further tweens, which wait for the next frame.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        // Checked at each tween's turn, because an earlier callback in this pass may have killed
        // it or destroyed its target.
        if (running_[i].IsActive()) Advance(*running_[i].state_, now);
    }
    std::erase_if(running_, [](const Tween& tween) { return !tween.IsActive(); });
}

void Tweens::Advance(Tween::State& tween, double now) {
    const double elapsed = now - tween.created - tween.delay + kTimeSlack;
    if (elapsed < 0) return;
    // An empty apply marks a tween that has not begun, so begin and on_start run once. The latter
    // may kill the tween, which must then leave its target alone.
    if (!tween.apply) {
        tween.apply = tween.begin();
        tween.on_start();
        if (tween.ended) return;
    }
    // A tween without length counts as one full leg, which avoids the division and completes it at
    // once.
    const double legs = tween.seconds > 0 ? elapsed / tween.seconds : 1;
    // Progress rises on even legs and falls on odd ones: 3.5 s into a 2 s tween is 1.75 legs,
    // which gives 1 - |1 - 1.75| = 0.25 on the way back.
    if (tween.yoyo) return tween.apply(tween.curve.valueForProgress(1 - std::abs(1 - std::fmod(legs, 2))));
    if (legs < 1) return tween.apply(tween.curve.valueForProgress(legs));
    // A late frame still lands exactly on the end value. The tween is marked ended before its
    // callback, which therefore sees it as inactive.
    tween.apply(1);
    tween.ended = true;
    tween.on_complete();
}

}  // namespace koz
