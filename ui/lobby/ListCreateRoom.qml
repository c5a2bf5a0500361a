import QtQuick
import Koz

// The end of the room list.
Column {
    width: parent ? parent.width : 0
    topPadding: 18
    bottomPadding: 12
    spacing: 14

    Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; text: "Bekleyen başka oda yok." }
    Button { objectName: "PlayRoomButton"; x: (parent.width - width) / 2; kind: "primary"; sprite: "icons/dark/plus"; text: "Kendi Odanı Kur" }
}
