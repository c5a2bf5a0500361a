import QtQuick
import Koz

// The notification box, which waits above the screen. Code gives it a light or a dark colour.
UiCanvas {
    Anchored {
        objectName: "NotifyBox"
        anchor: Qt.point(0.5, 1)
        pivot: Qt.point(0.5, 1)
        at: Qt.point(0, height + 12)
        width: 384
        height: 104

        Panel {
            id: box

            readonly property bool light: color.hsvValue > 0.5

            objectName: "AddFriendBox"
            anchors.fill: parent
            radius: Theme.panelRadius - 2
            border.color: light ? Theme.line : Theme.gold

            Picture { x: 14; y: 8; width: 18; height: 18; sprite: box.light ? "icons/dark/friend_add" : "icons/invite" }
            Label { objectName: "QResultText"; x: 40; y: 2; width: box.width - x - 14; height: 30; color: box.light ? Theme.ink : Theme.ivory; bold: true; elide: Text.ElideRight; maximumLineCount: 1 }

            Plate {
                id: card
                anchors { fill: parent; margins: 4; topMargin: 32 }
                radius: box.radius - 4
                color: box.light ? Theme.ivory : Theme.raised

                Picture { objectName: "WhoAddPic"; x: 8; y: 8; width: 52; height: 52; round: true }
                Label { id: headline; objectName: "QAddFriendName"; x: 70; y: 11; width: buttons.x - x - 6; height: 24; size: Theme.large; bold: true; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.body - 1; elide: Text.ElideRight; maximumLineCount: 1 }
                Picture { id: coin; visible: box.light; x: headline.x; y: 39; width: 16; height: 16; sprite: "icons/coin" }
                Label { objectName: "QAddFriendPoint"; x: headline.x + (box.light ? coin.width + 5 : 0); y: 37; width: buttons.x - x - 6; height: 20; color: box.light ? Theme.ink : Theme.ivory; size: Theme.body - 1; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.small - 1 }
                Item {
                    id: buttons
                    objectName: "NewNotifyButton"
                    x: card.width - width - 8
                    y: 12
                    width: 2 * Theme.touch + 6
                    height: Theme.touch

                    Button { objectName: "QAcceptFriendButton"; kind: "success"; sprite: "icons/check" }
                    Button { objectName: "QDeclineFriendButton"; x: buttons.width - width; kind: "glass"; sprite: "icons/close" }
                }
            }
        }
    }
}
