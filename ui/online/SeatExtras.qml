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
    // A question above the local hand would hide what the local player says.
    readonly property real hudPromptTop: seat && seat.parent && seat.parent.promptTop !== undefined ? seat.parent.promptTop : 1e6
    readonly property bool asked: seat && seat.parent ? hudPromptTop < seat.parent.height : false
    // While a trick can lie between the seats at the sides, each speaks below itself, in the strip of felt
    // beside it. On a narrow screen the trick lies lower and its top card, left of the middle, comes up beside
    // the avatars: the left seat then speaks above itself. A message or a question in the middle, or an open
    // hand across the table, fills those strips; then the seats speak beside their avatars.
    readonly property bool nearTrick: upright && !open && !asked && !said.middleTaken && !seat.parent.topOpen
    readonly property bool speaksBelow: nearTrick && seat.parent.besideTrick
    readonly property bool speaksAbove: nearTrick && !seat.parent.besideTrick && number !== 2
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
        id: said

        readonly property real tailX: extras.avatar.x + extras.avatar.width / 2

        objectName: "ChatUser" + extras.number
        side: extras.speaksBelow ? "down" : extras.speaksAbove ? "up" : extras.inward
        // Above or below a seat at the side the words keep to the screen's edge; below the seat across they
        // leave the index of the card that it plays, which lies left of the middle, in view.
        leftOfTail: (extras.speaksBelow || extras.speaksAbove) && extras.number !== 2 ? tailX
                  : !extras.upright && !extras.own ? extras.width / 2 - 24 : NaN
        rightOfTail: extras.speaksBelow && extras.number === 2 ? tailX : NaN
        wrapWidth: extras.speaksAbove ? 100 : extras.upright ? 108 : 180
        // Beside an avatar the words start level with its top, below the bubble of the seat across; above it
        // they keep clear of the arrow that marks its turn.
        speaker: extras.speaksBelow ? Qt.rect(extras.avatar.x, 0, extras.avatar.width, extras.height + 20)
               : extras.speaksAbove ? Qt.rect(extras.avatar.x, -32, extras.avatar.width, 0)
               : extras.upright ? Qt.rect(extras.avatar.x, 12, extras.avatar.width, 4)
               : extras.own ? Qt.rect(0, Math.min(0, extras.hudPromptTop - extras.seat.y), extras.width, 0)
               : Qt.rect(0, 0, extras.width, extras.height + 8)
    }
    Bubble { objectName: extras.own ? "" : "ChatUser" + extras.number + "Partner"; side: extras.inward; speaker: Qt.rect(0, 0, extras.width, extras.height) }
}
