import QtQuick
import Koz

// One custom room: its prize and rules above, its seats below.
Plate {
    id: slot

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: Theme.radius + 2
    color: Theme.raised

    Picture { x: 12; y: 11; width: 22; height: 22; sprite: "icons/coins" }
    Label { id: award; objectName: "RoomWinCount"; x: 40; y: 10; height: 24; color: Theme.gold; size: Theme.large; bold: true }
    Row {
        x: 12; y: 37
        spacing: 10

        Label { objectName: "RoomHandCountText"; size: Theme.small; bold: true }
        Label { objectName: "RoomTrumpType"; color: Theme.muted; size: Theme.small }
        Label { objectName: "RoomSideCount"; color: Theme.muted; size: Theme.small }
    }
    // Shown when the room's chat is closed.
    Picture {
        objectName: "ChatAllowed"
        x: award.x + award.width + 10; y: 11; width: 22; height: 22
        sprite: "icons/chat_closed"
    }
    Row {
        x: 6; y: 64

        RoomSeat { objectName: "RoomUser1" }
        RoomSeat { objectName: "RoomUser2" }
        RoomSeat { objectName: "RoomUser3" }
        RoomSeat { objectName: "RoomUser4" }
    }
    Label { objectName: "RoomEntranceCoin"; x: slot.width - width - 12; y: 10; height: 24; size: Theme.small + 1; bold: true }
    Button { objectName: "PlayRoomButton"; x: slot.width - width - 10; y: 70; width: 72; height: 48; kind: "primary"; size: Theme.body; text: "Otur" }
}
