import QtQuick
import Koz

Plate {
    id: slot

    property int place: 0

    width: parent ? parent.width : 0
    height: 64
    radius: Theme.radius + 2
    color: Theme.raised

    Item {
        objectName: "RankUserLogo"
        x: 10; y: 8; width: 48; height: 48

        Item {
            objectName: "ImageMask"
            anchors.fill: parent

            Picture { objectName: "RankUserPhoto"; anchors.fill: parent; round: true; sprite: "avatars/empty" }
        }
    }
    Label { objectName: "RankUserText"; x: 70; width: slot.width - x - 10; height: slot.height; clip: true }
    Picture { visible: slot.place >= 1 && slot.place <= 3; x: slot.width - width - 12; y: 13; width: 38; height: 38; sprite: visible ? "icons/medal_" + slot.place : "" }
}
