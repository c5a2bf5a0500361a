import QtQuick
import Koz

// An amount of coins at the top of the screen.
Anchored {
    property alias sprite: picture.sprite

    anchor: Qt.point(0.5, 1)
    width: Math.max(150, amount.width + 80)
    height: 44

    Plate { anchors.fill: parent; radius: height / 2; color: Theme.panel; border { color: Theme.gold; width: 1.5 } }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Picture { id: picture; width: 28; height: 28 }
        Label { id: amount; height: 28; color: Theme.gold; size: Theme.title; bold: true; text: "0" }
    }
}
