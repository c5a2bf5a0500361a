// An object's identity, hierarchy and components.
#include "engine/object.h"

#include "engine/engine.h"
#include "engine/item_tree.h"

namespace koz {

Object::Object(Engine& engine, QQuickItem* item, bool in_world)
    : QObject(item), engine_(engine), item_(item), in_world_(in_world) {}

Object::~Object() = default;

QString Object::Name() const { return item_->objectName(); }

void Object::SetName(const QString& name) { item_->setObjectName(name); }

QString Object::Tag() const { return Read("tag").toString(); }

// On an item that declares no `tag`, this makes a dynamic property, which `Read` finds just the
// same.
void Object::SetTag(const QString& tag) { item_->setProperty("tag", tag); }

bool Object::IsActive() const { return item_->isVisible(); }

void Object::SetActive(bool active) {
    item_->setVisible(active);
    // World objects have to report a change of visibility as they do a move.
    if (in_world_) TransformChanged();
}

void Object::Destroy() {
    // Components run code while they are destroyed, and that code may call `Destroy` on this
    // object again.
    if (destroyed_) return;
    Stage& stage = engine_.GetStage();
    for (Object* object : stage.ObjectsUnder(item_)) {
        // Set before the components go, so that they already see their object as destroyed.
        object->destroyed_ = true;
        // Loops over a copy, so that a component which changes the list meanwhile does not break
        // the iteration.
        for (Component* component : std::vector(object->components_)) component->Destroy();
    }
    stage.Discard(*this);
}

void Object::DestroyChildren() {
    for (Object* child : Children()) child->Destroy();
}

Object* Object::Parent() const {
    QQuickItem* parent = item_->parentItem();
    while (parent && parent->objectName().isEmpty()) parent = parent->parentItem();
    return engine_.GetStage().ObjectOf(parent);
}

// Unnamed items are looked through, named ones end the descent. With an unnamed column holding "a"
// and "b", both are returned, but nothing inside "a" is.
std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    const auto collect = [&](const auto& self, const QQuickItem* parent) -> void {
        for (QQuickItem* item : parent->childItems()) {
            if (item->objectName().isEmpty()) {
                self(self, item);
            } else {
                children.push_back(engine_.GetStage().ObjectOf(item));
            }
        }
    };
    collect(collect, item_);
    return children;
}

Object* Object::Find(const QString& name) const {
    return engine_.GetStage().ObjectOf(FindItemNamed(item_, Include::Inactive, name));
}

Object& Object::Get(const QString& name) const {
    Object* found = Find(name);
    // Ends the program, so callers need no null check; use `Find` where the name may be missing.
    if (!found) qFatal("\"%s\" holds no \"%s\"", qPrintable(Name()), qPrintable(name));
    return *found;
}

std::vector<Object*> Object::Buttons() const {
    std::vector<Object*> buttons;
    ForEachItem(item_, Include::Inactive, [&](QQuickItem* item) {
        if (IsButton(item)) buttons.push_back(engine_.GetStage().ObjectOf(item));
    });
    return buttons;
}

// Defined here because the header's templates see `Component` only as a declared, incomplete type.
bool Object::IsLive(const Component* component) { return !component->IsDestroyed(); }

void Object::Attach(Component* component) {
    components_.push_back(component);
    engine_.Adopt(component);
}

}  // namespace koz
