import QtQuick
import Koz

// The lower part of an opened friend's row.
Item {
    id: actions

    component Deed: Button { height: Theme.touch; kind: "flat"; size: Theme.small + 1; spriteSize: 18 }

    y: 46
    width: parent ? parent.width : 0
    height: Theme.touch

    Rectangle { x: 8; y: 4; width: actions.width - 16; height: 1; color: Theme.line }
    Deed { objectName: "FriendBoxDeleteButton"; y: 2; width: actions.width / 2; sprite: "icons/friend_remove"; text: "Sil" }
    Deed { objectName: "FriendBoxBlockButton"; x: width; y: 2; width: actions.width / 2; sprite: "icons/block"; text: "Engelle" }
    Label { objectName: "UnDeleteText"; x: 12; y: 2; height: actions.height; color: Theme.gold; size: Theme.small + 1; bold: true }
    Deed { objectName: "FriendBoxYesButton"; x: actions.width - 2 * width; y: 2; width: 56; text: "Evet" }
    Deed { objectName: "FriendBoxNoButton"; x: actions.width - width; y: 2; width: 56; text: "Hayır" }
}
