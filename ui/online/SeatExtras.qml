import QtQuick
import QtQuick.Templates as T
import Koz

// What an online table adds to a seat, which is its parent: coins, marks, the turn's bar and speech bubbles.
Item {
    id: extras

    readonly property Item seat: parent
    readonly property int number: seat ? seat.number : 0
    readonly property bool upright: seat ? seat.upright : false
    readonly property bool open: seat ? seat.open : false
    readonly property bool own: number === 1
    // Where the table's middle lies from here.
    readonly property string inward: own ? "up" : !upright ? "down" : number === 2 ? "left" : "right"
    // A bubble at the side keeps above the trick's indexes, unless an open hand has its own there.
    readonly property bool speaksHigh: upright && !seat.parent?.topOpen
    // A question above the local hand would hide what the local player says.
    readonly property real hudPromptTop: seat && seat.parent && seat.parent.promptTop !== undefined ? seat.parent.promptTop : 1e6
    readonly property rect avatar: upright ? Qt.rect(6, 0, 52, 52) : Qt.rect(0, 0, 46, 46)

    component Badge: Plate {
        property alias sprite: picture.sprite
        property real inset: 4

        visible: false
        width: 22
        height: 22
        radius: width / 2

        Picture { id: picture; anchors { fill: parent; margins: parent.inset } }
    }

    anchors.fill: parent

    T.Button {
        objectName: "SeatButton" + extras.number
        anchors.fill: parent
        focusPolicy: Qt.NoFocus

        Plate { anchors.fill: parent; visible: parent.down; radius: extras.upright ? Theme.radius : height / 2; color: Theme.line }
    }
    Badge {
        objectName: extras.own ? "" : "PassiveColorPanel" + extras.number
        x: extras.open ? -6 : extras.avatar.x
        width: extras.open ? 22 : extras.avatar.width
        height: width
        inset: width / 4
        color: "#C82A3030"
        sprite: "icons/block"
    }
    Plate {
        visible: !extras.open && coins.text !== ""
        x: extras.avatar.x + (extras.avatar.width - width) / 2
        y: extras.upright ? extras.height + 2 : 41
        width: coins.width + 24
        height: 16
        radius: 8
        color: Theme.panel
        border.color: Qt.alpha(Theme.gold, 0.4)

        Picture { x: 3; y: 2; width: 12; height: 12; sprite: "icons/coin" }
        Label {
            id: coins
            objectName: "CoinText" + extras.number
            x: 18
            width: Math.min(implicitWidth, 46)
            height: parent.height
            color: Theme.goldLight
            size: 10
            bold: true
            elide: Text.ElideRight
        }
    }
    TurnBar {
        objectName: "User" + extras.number + "Time"
        x: extras.upright ? 7 : 58
        y: extras.height - (extras.upright ? 4 : 5)
        width: extras.upright ? 50 : 68
    }
    TurnBar { objectName: extras.own ? "" : "SliderNew" + extras.number; visible: false; x: 10; y: extras.upright ? extras.height - 2 : 0; width: extras.width - 20; height: 4 }
    Badge {
        objectName: "IsReady" + extras.number
        x: extras.avatar.x + extras.avatar.width - 16
        y: -3
        color: Theme.success
        border { color: Theme.ivory; width: 1.5 }
        sprite: "icons/check"
    }
    Badge { objectName: "Connection" + extras.number; x: extras.open ? -6 : extras.avatar.x - 6; y: -3; width: 24; height: 24; inset: 0; color: "transparent"; sprite: "icons/offline" }
    Button {
        objectName: "Sit" + extras.number
        visible: false
        x: extras.avatar.x
        width: extras.avatar.width
        height: width
        kind: "primary"
        sprite: "icons/dark/plus"
    }
    Bubble {
        objectName: "ChatUser" + extras.number
        side: extras.inward
        speaker: extras.speaksHigh ? Qt.rect(extras.avatar.x + 6, 0, extras.avatar.width - 12, 4)
               : extras.upright ? extras.avatar
               : extras.own ? Qt.rect(0, Math.min(0, extras.hudPromptTop - extras.seat.y), extras.width, 0)
               : Qt.rect(0, 0, extras.width, extras.height + 8)
    }
    Bubble { objectName: extras.own ? "" : "ChatUser" + extras.number + "Partner"; side: extras.inward; speaker: Qt.rect(0, 0, extras.width, extras.height) }
}
