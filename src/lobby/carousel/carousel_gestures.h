#pragma once

#include <QPointF>

#include "engine/component.h"

namespace koz {

class MyCaruselView;

// On the carousel's scroll area: hands a drag to the row, and afterwards brings a page to the middle.
class DragController : public Component {
public:
    DragController(Object& object, MyCaruselView& carousel);

private:
    void OnBeginDrag();
    void OnDrag(QPointF position);
    void OnEndDrag();
    Routine Settle();

    MyCaruselView& carousel_;
    QPointF press_;
};

// Turns the carousel by one page for a quick sideways stroke, anywhere on the screen.
class SwipeDetectorMain : public Component {
public:
    SwipeDetectorMain(Object& object, MyCaruselView& carousel) : Component(object), carousel_(carousel) {}

private:
    void Update() override;

    MyCaruselView& carousel_;
    QPointF press_;
    double press_time_ = 0;
};

}  // namespace koz
