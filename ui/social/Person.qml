import QtQuick
import Koz

// A player's picture, name and coins, at the top of a row.
Item {
    id: person

    height: 50

    Picture { objectName: "FriendBoxPicture"; x: 6; y: 6; width: 38; height: 38; round: true; sprite: "avatars/empty" }
    Label { objectName: "FriendBoxUserName"; x: 52; y: 7; width: person.width - x; height: 19; size: Theme.body - 1; bold: true; elide: Text.ElideRight; maximumLineCount: 1 }
    Picture { x: 52; y: 28; width: 14; height: 14; sprite: "icons/coin" }
    Label { objectName: "FriendBoxUserCoin"; x: 70; y: 27; width: person.width - x; height: 16; color: Theme.gold; size: Theme.small; elide: Text.ElideRight }
}
