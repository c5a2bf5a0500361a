#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace koz {

// A transform that code puts on an item on top of its layout, without touching any QML binding.
class Placement : public QQuickTransform {
public:
    explicit Placement(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    void Set(const QTransform& transform) {
        if (std::exchange(transform_, transform) != transform) update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(transform_); }

private:
    QTransform transform_;
};

}  // namespace koz
