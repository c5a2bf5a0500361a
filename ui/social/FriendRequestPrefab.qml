import QtQuick
import Koz

// A friend request with its three answers.
Plate {
    id: row

    component Answer: Button { height: Theme.touch; radius: Theme.radius - 2; size: Theme.small + 1; spriteSize: 20 }

    width: parent ? parent.width : 0
    height: 100
    radius: Theme.radius
    color: Theme.raised

    Person { width: row.width - 8 }
    Row {
        objectName: "FriendBoxActionPanel"
        x: 6
        y: 50
        spacing: 5

        Answer { objectName: "FriendBoxYesButton"; width: row.width - 138; kind: "primary"; text: "Kabul Et" }
        Answer { objectName: "FriendBoxNoButton"; width: 72; text: "Reddet" }
        Answer { objectName: "FriendBoxBlockButton"; width: Theme.touch; sprite: "icons/block" }
    }
}
