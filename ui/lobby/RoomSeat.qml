import QtQuick
import Koz

Item {
    width: 62
    height: 70

    Plate {
        objectName: "ImageMask"
        x: 11; width: 40; height: 40; radius: 20
        color: Theme.glass
        border { color: Theme.line; width: 1 }

        Picture { objectName: "RankUserPhoto"; anchors.fill: parent; round: true; sprite: "avatars/empty" }
    }
    Label { objectName: "RoomListUserName"; x: 1; y: 43; width: 60; horizontalAlignment: Text.AlignHCenter; size: Theme.small - 1; lineHeight: 0.9; verticalAlignment: Text.AlignTop; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
}
