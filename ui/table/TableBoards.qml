import QtQuick
import Koz

// What covers a table between hands.
UiCanvas {
    property alias seats: board.seats
    property alias sides: board.sides
    property bool online: false

    objectName: "TableBoards"

    // Online, the coins won slide in above the winner.
    ScoreBoard { id: board; headroom: parent.online && winner.visible ? 178 : 96 }
    WinnerPanel { id: winner; x: (parent.width - width) / 2; y: board.panelTop - height - 12; width: board.panelWidth }
}
