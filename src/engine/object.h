#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTransform>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/sprite.h"
#include "engine/tween.h"

class QQuickItem;

namespace koz {

class Component;
class Engine;
class Placement;

// Drawn at its world object's transform, above every lower layer and order, whatever the parents.
struct WorldSprite {
    Sprite sprite;
    QSizeF size;  // World units at scale 1.
    int order = 0;
    int layer = 0;
    bool shadow = false;
    QColor color = Qt::white;
};

// What the pointer does to a UI object or its children. The argument is the screen position.
struct PointerEvents {
    Event<QPointF> Down, Up, DragBegin, Drag, DragEnd;
    Event<QPointF> Drop;  // A drag ends over this object; comes before the dragged object's `DragEnd`.
};

// A thing in a scene: a node of the world (`Engine::Create`) or an item of a QML file
// (`Engine::Instantiate`). Objects belong to their scene; hold one that may be destroyed earlier in a
// `QPointer`.
class Object : public QObject {
public:
    ~Object() override;

    Engine& GetEngine() const { return engine_; }
    QQuickItem* Item() const { return item_; }
    bool InWorld() const { return in_world_; }

    QString Name() const;
    void SetName(const QString& name);
    QString Tag() const;  // In QML: `property string tag`.
    void SetTag(const QString& tag);

    // Shown, and so are all its parents.
    bool IsActive() const;
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Gone from the scene at once, with its children and components; its memory goes after the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed_; }

    // ---- Hierarchy. Lookups under an object go depth first and include it and inactive objects. ----

    Object* Parent() const;                 // The nearest named one.
    std::vector<Object*> Children() const;  // The nearest named ones.
    void SetParent(Object& parent);         // Keeps its place in the world or on the screen.
    Object* Find(const QString& name) const;
    Object& Get(const QString& name) const;  // The scene must have it.
    std::vector<Object*> Buttons() const;

    // ---- Components ----

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(*this, std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : components_) {
            if (T* found = IsLive(component) ? dynamic_cast<T*>(component) : nullptr) return found;
        }
        return nullptr;
    }

    // ---- Transform: y up, degrees counter-clockwise ----

    // In the world: the position under the parent. An `Anchored` item: its anchored position.
    // Any other item: its offset from where the layout puts it.
    QPointF Position() const;
    void SetPosition(QPointF position);
    void MoveBy(QPointF offset) { SetPosition(Position() + offset); }
    double Angle() const { return angle_; }
    void SetAngle(double degrees);
    QPointF Scale() const;
    void SetScale(double scale) { SetScale(scale, scale); }
    void SetScale(double x, double y);
    QSizeF Size() const;  // Of an item, in canvas units.
    void SetSize(QSizeF size);

    // Of the centre, for items too.
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);
    double WorldAngle() const;
    void SetWorldAngle(double degrees);
    QTransform ToWorld() const;  // World objects only.

    // ---- Looks ----

    void SetWorldSprite(WorldSprite sprite);
    const std::optional<WorldSprite>& GetWorldSprite() const { return world_sprite_; }
    void SetSortingOrder(int order);
    // A world object with a collider, a box about its centre, is found by `Engine::CollidersAt`.
    void SetCollider(std::optional<QSizeF> size) { collider_ = size; }
    bool Collides(QPointF world_point) const;

    // Of the world sprite, the `Picture`, or the first picture inside.
    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite);
    // Of the world sprite or the item's `color`.
    QColor Color() const;
    void SetColor(const QColor& color);
    // The colour's alpha for a sprite, picture or rectangle; otherwise the opacity, children included.
    double Alpha() const;
    void SetAlpha(double alpha);

    // Of the label or text field, or the first one inside. A label's text is mark-up (engine/markup.h).
    QString Text() const;
    void SetText(const QString& text);

    // ---- Controls. Handlers run inside `Step`. Setting a value from code fires `OnChange` at once. ----

    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool ReactsToTaps = true;   // False: the button looks as ever but its handlers do not run.
    bool BlocksPointer = true;  // False: `Pointer()` events go to what lies behind it.

    void OnClick(const QObject* owner, std::function<void()> action);
    void ClearClicks();
    // Takes the pointer from a control that is held down, so that letting go of it is no tap.
    void CancelTap();
    void OnChange(const QObject* owner, std::function<void()> action);
    PointerEvents& Pointer();
    PointerEvents* PointerIfAny() const { return pointer_.get(); }

    double Value() const { return Read("value").toDouble(); }  // Slider, Bar, ScrollView (1 is the top).
    void SetValue(double value) { Edit("value", value); }
    int Index() const { return Read("currentIndex").toInt(); }  // Dropdown.
    void SetIndex(int index) { Edit("currentIndex", index); }
    bool IsOn() const { return Read("checked").toBool(); }  // Toggle.
    void SetOn(bool on) { Edit("checked", on); }

    // Any other QML property or parameterless signal.
    QVariant Read(const char* property) const;
    void Set(const char* property, const QVariant& value);
    Event<>& Signal(const QByteArray& name);

    // ---- Tweens ----

    Tween MoveTo(QPointF position, double seconds);
    Tween MoveXTo(double x, double seconds);
    Tween MoveYTo(double y, double seconds);
    Tween WorldMoveTo(QPointF position, double seconds);
    Tween RotateTo(double degrees, double seconds);  // Both rotations take the shortest way.
    Tween WorldRotateTo(double degrees, double seconds);
    Tween ScaleTo(double scale, double seconds);
    Tween ResizeTo(QSizeF size, double seconds);
    // Kills the tweens above. Fades and counts run on.
    void KillTweens();
    Tween FadeTo(double alpha, double seconds);
    Tween Count(double from, double to, double seconds, std::function<void(double)> show);

private:
    friend class Engine;
    friend class Stage;
    Object(Engine& engine, QQuickItem* item, bool in_world);

    static bool IsLive(const Component* component);
    void Attach(Component* component);
    void TransformChanged();
    bool IsAnchored() const;
    bool FadesByColor() const;
    void Edit(const char* property, const QVariant& value);

    Engine& engine_;
    QQuickItem* item_;  // The QObject parent.
    const bool in_world_;
    bool destroyed_ = false;
    Object* world_parent_ = nullptr;
    std::vector<Component*> components_;

    QPointF position_;
    double angle_ = 0;
    QPointF scale_{1, 1};
    Placement* placement_ = nullptr;

    std::optional<WorldSprite> world_sprite_;
    std::optional<QSizeF> collider_;
    std::optional<QString> markup_;
    std::map<QByteArray, Event<>> signals_;
    std::unique_ptr<PointerEvents> pointer_;
    int64_t cancelled_frame_ = -1;  // A release may have come before the frame that cancels its tap.
};

}  // namespace koz
