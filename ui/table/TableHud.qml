import QtQuick
import Koz

// What lies on the felt of every table: the seats, the corner icons and the questions of the bidding.
TableCanvas {
    id: hud

    property int seats: 4
    property bool everyoneBids: false
    property bool online: false  // The chat takes the place of the trick history.
    property bool allPassed: false
    property int awaited: -1  // The position, counted from 0, whose card the player is to tap.

    component SideSeat: Seat {
        upright: true
        y: open ? parent.worldY(0) : parent.sideBottom - height
    }
    // Room between the screen's edge and a seat at the side.
    readonly property real sideMargin: Math.max(3, Math.min(24, (width / 2 - 1.7 * unit - 64) / 2))
    // Those seats end above the bid panel, which must not hide their bids or, online, their coins.
    readonly property real sideBottom: Math.min(worldY(1.8), bids.y - (online ? 22 : 4))
    // The upper edge of the hand across the table when it lies open.
    readonly property real openTop: worldY(cameraHalfHeight / 2.2 + 2.55)
    readonly property bool topOpen: third.open

    objectName: "TableHud"

    Seat { number: 1; arrowName: "BottomArrow"; x: (hud.width - width) / 2; y: hud.ownRow - height / 2 }
    SideSeat { number: 2; arrowName: "RightArrow"; x: hud.width - width - (open ? 8 : hud.sideMargin) }
    // At a table of three the third seat is the one on the left.
    Seat {
        id: third
        number: 3
        arrowName: "TopArrow"
        upright: hud.seats === 3
        x: upright ? hud.sideMargin : (hud.width - width) / 2
        y: upright ? hud.sideBottom - height : open ? Math.max(3, hud.openTop - height - 8) : Math.max(8, hud.worldY(4.45) - height)
    }
    SideSeat { number: 4; arrowName: "LeftArrow"; visible: hud.seats === 4; x: open ? 8 : hud.sideMargin }

    CornerSlot {
        objectName: "LeftUpCorner"
        anchor: Qt.point(0, 1); pivot: anchor; at: Qt.point(8, -8)
        TrumpTile {}
    }
    CornerSlot {
        objectName: "RightUpCorner"
        anchor: Qt.point(1, 1); pivot: anchor; at: Qt.point(-8, -8)
        CornerButton { objectName: "PropertiesButton"; sprite: "icons/menu" }
    }
    CornerSlot {
        objectName: "LeftDownCorner"
        anchor: Qt.point(0, 1); pivot: Qt.point(0, 0.5); at: Qt.point(8, -hud.ownRow)
        CornerButton { objectName: hud.online ? "ChatBoxButton" : "PropertiesButton1"; sprite: hud.online ? "icons/chat" : "icons/history" }
    }
    CornerSlot {
        objectName: "RightDownCorner"
        anchor: Qt.point(1, 1); pivot: Qt.point(1, 0.5); at: Qt.point(-8, -hud.ownRow)
        CornerButton { objectName: "ShowScoreTableButton"; sprite: "icons/score" }
    }

    BidPrompt { id: bids; title: hud.everyoneBids ? "Kaç El Alırsınız?" : "İhale Sırası Sizde" }
    KingPrompt {}
    TrumpPrompt { title: hud.allPassed ? "Herkes Pas Dedi, Kozu Siz Seçin" : "Kozu Seçin" }
    Prompt {
        id: exchange
        title: "Gömülecek 4 Kartı Seçin"
        width: 240

        Button { objectName: "ChoiceTreeButton"; visible: false; width: exchange.innerWidth; text: "Göm"; kind: "primary" }
    }
}
