import QtQuick
import Koz

// A notice that waits below the screen. It lets taps through to the cards.
Anchored {
    objectName: "UserNotifyPanel"
    anchor: Qt.point(0.5, 0)
    pivot: anchor
    at: Qt.point(0, -640)
    width: words.contentWidth + 36
    height: words.height + 22

    Plate { anchors.fill: parent; radius: 16; color: Theme.panel; border { color: Theme.gold; width: 1.5 } }
    Label { id: words; anchors.centerIn: parent; width: 330; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; size: 14; bold: true }
}
