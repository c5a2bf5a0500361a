import QtQuick

// Filled from the left to `value`, 0 to 1.
Rectangle {
    property real value: 0
    property alias fill: filled.color

    implicitHeight: 6
    radius: height / 2
    color: Theme.line

    Rectangle {
        id: filled
        width: parent.width * Math.max(0, Math.min(1, parent.value))
        height: parent.height
        radius: parent.radius
        color: Theme.gold
    }
}
