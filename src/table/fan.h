#pragma once

#include <QPointF>

namespace koz {

// Where a card lies on a row's arc, whose top is the origin.
struct FanPose {
    QPointF position;
    double angle = 0;
};

// The pose of the card at `index`, counted from the left, in a row of `count`. Neighbours are turned by as
// many degrees as a card is wide, or by less when the row would otherwise reach past `edge_x`.
FanPose PoseInFan(int index, int count, double card_width, double edge_x);

}  // namespace koz
