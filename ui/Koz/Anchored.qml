import QtQuick

// An item that code slides about. Its `pivot` lies `at` units from its parent's `anchor`. All three have y up;
// the first two are fractions, (0, 0) being the bottom left and (1, 1) the top right.
Item {
    property point anchor: Qt.point(0.5, 0.5)
    property point pivot: Qt.point(0.5, 0.5)
    property point at: Qt.point(0, 0)

    x: (parent ? parent.width : 0) * anchor.x + at.x - width * pivot.x
    y: (parent ? parent.height : 0) * (1 - anchor.y) - at.y - height * (1 - pivot.y)
}
