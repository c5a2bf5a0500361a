/*
 * Hands a component's requests to its engine, which keeps the routines and delayed calls by owner,
 * so that `Destroy` can end them together with the component.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace koz {

Object* Component::Find(const QString& name) const { return GetEngine().Find(name); }

Object& Component::Get(const QString& name) const { return GetEngine().Get(name); }

void Component::Bind(const QString& button, std::function<void()> action) const {
    if (Object* object = GetEngine().FindAny(button)) object->OnClick(this, std::move(action));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetEngine().routines_.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { GetEngine().routines_.StopAll(*this); }

void Component::Invoke(double seconds, std::function<void()> action, const QString& name) {
    // `Destroy` cancels the pending calls only once, so one added later would outlive its owner.
    if (destroyed_) return;
    Engine& engine = GetEngine();
    engine.delayed_calls_.Add(this, engine.Time() + seconds, std::move(action), name);
}

void Component::CancelInvoke(const QString& name) { GetEngine().delayed_calls_.Cancel(this, name); }

bool Component::IsInvoking(const QString& name) const { return GetEngine().delayed_calls_.Has(this, name); }

void Component::Destroy() {
    // The flag is set first: a `Destroy` repeated from within `OnDestroy` returns here, and the
    // component is queued for deletion once.
    if (std::exchange(destroyed_, true)) return;
    OnDestroy();
    StopAllRoutines();
    CancelInvoke();
    GetEngine().doomed_components_.push_back(this);
}

}  // namespace koz
