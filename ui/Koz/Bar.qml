import QtQuick

// Filled from the left to `value`, 0 to 1.
Plate {
    property real value: 0
    property alias fill: filled.color

    implicitHeight: 6
    radius: height / 2
    color: Theme.line

    Plate {
        id: filled
        width: parent.width * Math.max(0, Math.min(1, parent.value))
        height: parent.height
        radius: parent.radius
        color: Theme.gold
    }
}
