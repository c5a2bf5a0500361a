import QtQuick
import Koz

// A variant's emblem and name as a button, with a line about it when there is room.
Button {
    id: tile

    required property string variant
    property string title
    property string note

    radius: Theme.panelRadius - 4

    Column {
        anchors.centerIn: parent
        scale: tile.down ? 0.97 : 1

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: tile.height * 0.54
            height: width
            sprite: "variants/" + tile.variant
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 4
            text: tile.title
            size: tile.note === "" ? Theme.small : Theme.large - 1
            bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: tile.note
            size: Theme.small
            color: Theme.muted
        }
    }
}
