import QtQuick
import QtQuick.Templates as T
import Koz

// A friend. A tap makes it taller, to show its actions.
T.Button {
    id: row

    width: parent ? parent.width : 0
    height: 50
    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    Plate { anchors.fill: parent; radius: Theme.radius; color: row.down ? Theme.line : Theme.raised }
    Person { width: invite.x - 4 }
    Plate { objectName: "FriendBoxStatus"; x: 33; y: 32; width: 13; height: 13; radius: 6.5; color: "#6F7F77"; border { color: "#22362F"; width: 2 } }
    Button {
        id: invite
        objectName: "FriendBoxInviteRoom"
        enabled: false
        x: row.width - width - 3; y: 3; width: 54; height: Theme.touch
        radius: Theme.radius - 2
        kind: enabled ? "primary" : "flat"
        size: Theme.small
        text: "Davet"
    }
}
