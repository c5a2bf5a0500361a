import QtQuick
import Koz

// A player's avatar, name and bid-and-tricks line. While the seat's hand lies open its avatar is hidden and
// the rest shrinks to one line.
Item {
    id: seat

    required property int number  // The screen position, counted from 1.
    required property string arrowName
    property bool upright: false  // At the side of the table, with the avatar above the name.
    readonly property bool open: visible && !skin.visible
    readonly property bool awaited: parent !== null && parent.awaited === number - 1
    readonly property bool stacked: upright && !open

    objectName: "Seat" + number
    width: open ? 116 : upright ? 64 : 142
    height: open ? 22 : upright ? 92 : 46

    Plate {
        id: plate
        anchors { fill: parent; topMargin: seat.stacked ? 38 : seat.open ? 0 : 2; bottomMargin: seat.stacked || seat.open ? 0 : 2 }
        radius: seat.stacked ? Theme.radius : height / 2
        color: Theme.glass
        border { color: seat.awaited ? Theme.gold : Theme.line; width: seat.awaited ? 2 : 1 }
    }
    Avatar {
        id: skin
        objectName: "UserSkin" + seat.number
        pictureName: "UserIcon" + seat.number
        x: seat.upright ? (seat.width - width) / 2 : 0
        width: seat.upright ? 52 : 46
    }
    Label {
        id: name
        objectName: "User" + seat.number + "T"
        x: seat.open ? 10 : seat.upright ? 3 : 48
        y: seat.open ? 3 : (seat.upright ? 53 : 5) + (line.text === "" ? 10 : 0)
        width: seat.width - x - (seat.open ? 30 : seat.upright ? 3 : 12)
        height: 16
        horizontalAlignment: Text.AlignHCenter
        size: Theme.small
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
    }
    Label {
        id: line
        objectName: "UserScore" + seat.number + "T"
        x: seat.open ? name.x + name.width : name.x
        y: seat.open ? 0 : name.y + name.height - 1
        width: seat.open ? 24 : name.width
        height: 22
        horizontalAlignment: Text.AlignHCenter
        size: seat.open ? Theme.small : Theme.large
        bold: true
    }
    // A player with two hands to play must see at a glance when it is the open one's turn.
    Picture { visible: seat.open && seat.awaited; x: -width - 2; width: 22; height: 22; rotation: -90; sprite: "icons/turn_arrow" }
    Picture {
        objectName: seat.arrowName
        visible: false
        x: seat.upright ? (seat.width - width) / 2 : -width - 2
        y: seat.upright ? -height - 2 : (seat.height - height) / 2
        width: 28
        height: 28
        rotation: seat.upright ? 0 : -90
        sprite: "icons/turn_arrow"
    }
}
