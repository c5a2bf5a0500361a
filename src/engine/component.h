#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "engine/object.h"
#include "engine/routine.h"

namespace koz {

// Behaviour attached to an object: `object.Add<MyThing>(arguments)` calls `MyThing(object, arguments)`.
// On a scene load every component is constructed, then every `Awake` runs, then every `Start`, in the order
// of adding. A component added later is awoken at once and started before its first `Update`.
// Being a QObject only lets it own listeners and continuations, and be held in a `QPointer`.
class Component : public QObject {
public:
    explicit Component(Object& object) : object_(object) {}

    bool Enabled = true;  // Switches `Update` only.

    Object& GetObject() const { return object_; }
    Engine& GetEngine() const { return object_.GetEngine(); }

    // Another component of the same object, by its class or by an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        return object_.GetComponent<T>();
    }

    // Shorthands for the engine's lookups.
    Object* Find(const QString& name) const;
    Object& Get(const QString& name) const;
    // Binds a button of the scene for as long as this component lives; a missing one is skipped.
    void Bind(const QString& button, std::function<void()> action) const;

    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // A delayed call. It is no routine: only `CancelInvoke` and the component's end cancel it.
    void Invoke(double seconds, std::function<void()> action, const QString& name = {});
    void CancelInvoke(const QString& name = {});  // Without a name: all.
    bool IsInvoking(const QString& name) const;

    // Ends it at once; its memory goes after the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

protected:
    virtual void Awake() {}
    virtual void Start() {}
    // Every frame while the component is enabled and its object is active.
    virtual void Update() { has_update_ = false; }
    virtual void OnDestroy() {}

private:
    friend class Engine;

    Object& object_;
    bool has_update_ = true;
    bool destroyed_ = false;
};

}  // namespace koz
