#pragma once

#include <QPointer>
#include <vector>

#include "engine/screen.h"

class QQuickItem;

namespace koz {

class Object;
class Picture;
class Placement;

// Draws the world's sprites as one flat list of pictures, so that sorting order counts across all parents.
class WorldView {
public:
    WorldView(QQuickItem* layer, const Screen& screen) : layer_(layer), screen_(screen) {}

    void Show(const std::vector<Object*>& objects);

private:
    struct Shown {
        QPointer<Object> object;
        Picture* picture;
        Placement* placement;
    };

    Shown Take(Object& object);

    QQuickItem* layer_;
    const Screen& screen_;
    std::vector<Shown> shown_;
};

}  // namespace koz
