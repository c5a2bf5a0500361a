import QtQuick

// Keeps the pointer from whatever lies behind its parent.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
