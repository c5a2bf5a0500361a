import QtQuick
import Koz

// The drawer at the left edge.
UiCanvas {
    id: canvas

    component List: Column { visible: false; width: scroll.innerWidth; spacing: 6 }
    component Heading: Label { height: 26; leftPadding: 4; topPadding: 6; color: Theme.muted; size: Theme.small; bold: true }

    z: 30

    Anchored {
        id: box
        objectName: "FriendListBox"
        visible: false
        anchor: Qt.point(0, 1)
        pivot: Qt.point(0, 1)
        at: Qt.point(-250, 0)
        width: 250
        height: canvas.height - canvas.bottomInset

        // Dims the scene as the drawer comes in. A tap on it is a tap on the close button.
        Rectangle {
            id: scrim
            x: -box.x
            width: canvas.width
            height: canvas.height
            color: Theme.scrim
            opacity: 1 + box.at.x / box.width

            Blocker { visible: scrim.opacity > 0.5; onClicked: close.clicked() }
        }
        // Reaches past the screen's edge, since the slide overshoots.
        Panel { anchors { fill: parent; leftMargin: -60; topMargin: 8; bottomMargin: 6 } color: Qt.alpha(Theme.panel, 1) }

        Label { x: 17; y: close.y; height: close.height; color: Theme.gold; size: Theme.title; bold: true; text: "Arkadaşlar" }
        Button { id: close; objectName: "FriendListBoxClose"; x: box.width - width - 6; y: 16; kind: "flat"; sprite: "icons/close" }

        Column {
            objectName: "FriendListBoxResult"
            x: 14
            y: close.y + close.height + 6
            width: box.width - x - 12
            spacing: 6

            Item {
                objectName: "TotalNewRequestPanel"
                visible: false
                width: parent.width
                height: Theme.touch

                Button { objectName: "TotalNewRequestButton"; anchors.fill: parent; size: Theme.body - 1 }
            }
            ScrollView {
                id: scroll
                objectName: "FriendListScroll"
                width: parent.width
                height: box.height - parent.y - y - 22

                Item {
                    objectName: "LoadingFriendPanel"
                    width: scroll.innerWidth
                    height: status.text === "" ? 0 : status.height

                    Label { id: status; width: parent.width; topPadding: 22; bottomPadding: 16; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.muted; size: Theme.body - 1 }
                }
                Heading { visible: requests.height > 0 && requests.visible; text: "İSTEKLER" }
                List { id: requests; objectName: "FriendRequestList" }
                Heading { visible: online.visible; text: "ÇEVRİMİÇİ" }
                List { id: online; objectName: "Online" }
                Heading { visible: offline.visible; text: "ÇEVRİMDIŞI" }
                List { id: offline; objectName: "Offline" }
            }
        }
    }
}
