import QtQuick
import Koz

// The entry fee, as it leaves a seat's coins.
Label {
    objectName: "FloatingFee"
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: -6  // Over the coin and its number together.
    leftPadding: 8
    rightPadding: 8
    color: Theme.alarm
    bold: true

    Plate { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.panel; opacity: parent.color.a }
}
