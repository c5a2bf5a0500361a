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
    // How far the cards of a trick reach to either side of the middle, in the world.
    readonly property real trickReach: 1.86
    // Room between the screen's edge and a seat at the side.
    readonly property real sideMargin: Math.max(3, Math.min(24, (width / 2 - trickReach * unit - 64) / 2))
    // Those seats end above the bid panel, which must not hide their bids or, online, their coins, and they
    // move down out of the way of a hand that lies open across the table.
    readonly property real sideBottom: topOpen ? worldY(0.6) : Math.min(worldY(1.8), bids.y - (online ? 22 : 4))
    // The room that the seats leave to a trick, in the world: above the own seat, below the seat across and,
    // where the screen is too narrow for the seats at the sides to keep beside the trick, below those.
    readonly property real trickFloor: worldHeight(ownRow - 23) + 0.05
    readonly property real trickCeiling: seats === 4 ? worldHeight(third.y + third.height) - 0.05 : cameraHalfHeight
    // How far in from the middle, in the world, a seat at the side begins.
    readonly property real sideSeatInner: (width / 2 - sideMargin - 64) / unit
    readonly property bool besideTrick: sideSeatInner >= trickReach
    readonly property real trickSideCeiling: besideTrick ? cameraHalfHeight : worldHeight(sideBottom) - 0.05
    readonly property real openTop: worldY(cameraHalfHeight / 2.2 + 2.55)
    readonly property bool topOpen: third.open
    // The top of the question above the local hand while one is asked; the local seat speaks above it.
    readonly property real promptTop: Math.min(bids.shown ? bids.y : height, king.shown ? king.y : height,
                                               trump.shown ? trump.y : height, exchange.shown ? exchange.y : height)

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

    BidPrompt { id: bids; objectName: "BidPrompt"; title: hud.everyoneBids ? "Kaç El Alırsınız?" : "İhale Sırası Sizde" }
    KingPrompt { id: king }
    TrumpPrompt { id: trump; objectName: "TrumpPrompt"; title: hud.allPassed ? "Herkes Pas Dedi, Kozu Siz Seçin" : "Kozu Seçin" }
    Prompt {
        id: exchange
        title: "Gömülecek 4 Kartı Seçin"
        width: 240

        Button { objectName: "ChoiceTreeButton"; visible: false; width: exchange.innerWidth; text: "Göm"; kind: "primary" }
    }
}
