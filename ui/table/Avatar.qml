import QtQuick
import Koz

// A round portrait in a gold ring.
Plate {
    property alias pictureName: picture.objectName

    width: 48
    height: width
    radius: width / 2
    color: Theme.goldDark

    Picture { id: picture; anchors { fill: parent; margins: 2 } sprite: "avatars/empty"; round: true }
}
