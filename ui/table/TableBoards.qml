import QtQuick
import Koz

// What covers a table between hands.
UiCanvas {
    property alias seats: board.seats
    property alias sides: board.sides
    property bool online: false

    objectName: "TableBoards"

    // Online, the coins won slide in above the winner, and the rematch's panel waits behind the board.
    ScoreBoard {
        id: board

        readonly property bool crowded: parent.online && winner.visible

        headroom: crowded ? 178 : 96
        scrim: crowded ? Qt.alpha(Theme.scrim, 0.95) : Theme.scrim
    }
    WinnerPanel { id: winner; x: (parent.width - width) / 2; y: board.panelTop - height - 12; width: board.panelWidth }
}
