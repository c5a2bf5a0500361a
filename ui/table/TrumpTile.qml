import QtQuick
import Koz

// The trump suit, and under it which hand of the match this is.
Item {
    objectName: "SelectedTrumpArea"
    property string tag: "MyDragItem"

    anchors.centerIn: parent
    width: 48
    height: 56

    Plate {
        anchors.fill: parent
        radius: 10
        color: Theme.glass
        border { color: Theme.line; width: 1 }
    }
    Plate {
        width: parent.width
        height: 40
        radius: 10
        color: Theme.ivory
        border { color: Theme.gold; width: 2 }

        Picture { objectName: "Trump"; anchors.centerIn: parent; width: 30; height: 30; sprite: "suits/none" }
    }
    Label { objectName: "CurrentGame"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; height: 15; size: 11; bold: true }
    Blocker {}
}
