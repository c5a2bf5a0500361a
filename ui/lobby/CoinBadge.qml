import QtQuick
import Koz

// An amount of coins at the top of the screen.
Anchored {
    property alias sprite: picture.sprite

    anchor: Qt.point(0.5, 1)
    width: Math.max(170, amount.width + 90)
    height: 54

    Plate { anchors.fill: parent; radius: height / 2; color: Theme.panel; border { color: Theme.gold; width: 1.5 } }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Picture { id: picture; width: 34; height: 34 }
        Label { id: amount; height: 34; color: Theme.gold; size: Theme.title; bold: true; text: "0" }
    }
}
