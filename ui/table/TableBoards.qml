import QtQuick
import Koz

// What covers a table between hands.
UiCanvas {
    property alias seats: board.seats
    property alias sides: board.sides

    objectName: "TableBoards"

    ScoreBoard { id: board }
    WinnerPanel { x: (parent.width - width) / 2; y: board.panelTop - height - 12; width: board.panelWidth }
}
