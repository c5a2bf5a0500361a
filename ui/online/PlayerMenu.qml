import QtQuick
import Koz
import "../table"

// A player's card with what can be done about them. It slides in from the left.
Item {
    id: menu

    signal outsideTapped()

    component Deed: Button { width: 135; size: 14; spriteSize: 20 }

    objectName: "UserInfoMenu"
    visible: false
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.scrim; Blocker { onClicked: menu.outsideTapped() } }
    Anchored {
        id: card
        objectName: "UserInfoContent"
        anchor: Qt.point(0, 0.6)
        at: Qt.point(-200, 0)
        width: 314
        height: 306

        Panel { anchors.fill: parent }
        Button { objectName: "UserInfoClose"; x: card.width - width - 8; y: 8; kind: "flat"; sprite: "icons/close"; spriteSize: 20 }
        Avatar { pictureName: "UserIconInfo"; x: (card.width - width) / 2; y: 20; width: 88 }
        Label { objectName: "UserInfoName"; x: 18; y: 114; width: card.width - 36; height: 28; horizontalAlignment: Text.AlignHCenter; size: 20; bold: true; elide: Text.ElideRight; maximumLineCount: 1 }
        Row {
            x: (card.width - width) / 2
            y: 145
            spacing: 6

            Picture { width: 22; height: 22; sprite: "icons/coin" }
            Label { objectName: "UserInfoMenuScore"; height: 22; color: Theme.gold; size: 16; bold: true }
        }
        Grid {
            id: deeds
            objectName: "UserInfoActionMenu"
            x: 18
            y: 184
            columns: 2
            spacing: 8

            Deed { objectName: "AddUserButton"; kind: "primary"; sprite: "icons/dark/friend_add"; text: "Arkadaş Ekle" }
            Deed { objectName: "BlockUserButton"; sprite: "icons/block"; text: "Engelle" }
            Deed { objectName: "ReportUserButton"; sprite: "icons/report"; text: "Şikayet Et" }
            Deed { objectName: "BanUserButton"; sprite: "icons/exit"; text: "Odadan At" }
        }
        Plate {
            objectName: "UserInfoConfirmMessagePanel"
            visible: false
            anchors.fill: deeds
            radius: Theme.radius
            color: Theme.raised

            Label { objectName: "UserInfoConfirmMessage"; anchors { fill: parent; margins: 12 } horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; size: 16; bold: true }
        }
    }
}
