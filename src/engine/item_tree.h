/*
 * Searches an item and its visual descendants depth first, testing a parent before its children;
 * the search by name and the visiting walk both run on `FindItem`, and the classifiers serve as
 * predicates for it.
 */
#pragma once

#include <QQuickItem>

// Walking and classifying Qt Quick's items.
namespace koz {

enum class Include { ActiveOnly, Inactive };

// The first item, depth first from `root` itself, that `matches`.
template <class Predicate>
QQuickItem* FindItem(QQuickItem* root, Include include, const Predicate& matches) {
    // `isVisible` already counts the ancestors, so a hidden item's whole subtree is skipped.
    if (include == Include::ActiveOnly && !root->isVisible()) return nullptr;
    if (matches(root)) return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = FindItem(child, include, matches)) return found;
    }
    return nullptr;
}

template <class Visitor>
void ForEachItem(QQuickItem* root, Include include, const Visitor& visit) {
    FindItem(root, include, [&](QQuickItem* item) {
        visit(item);
        // Matching nothing keeps the walk going to the last item.
        return false;
    });
}

inline QQuickItem* FindItemNamed(QQuickItem* root, Include include, const QString& name) {
    // Unnamed items have an empty `objectName`, so an empty name would match the first of them.
    if (name.isEmpty()) return nullptr;
    return FindItem(root, include, [&](const QQuickItem* item) { return item->objectName() == name; });
}

inline bool IsLabel(const QQuickItem* item) { return item->inherits("QQuickText"); }
inline bool IsTextField(const QQuickItem* item) { return item->inherits("QQuickTextInput"); }
inline bool IsButton(const QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }

}  // namespace koz
