import QtQuick
import Koz

// Waits above the screen, in front of the modal.
UiCanvas {
    id: canvas

    property bool atTable: false

    z: 55

    // The panel stops under the lobby's header, and at a table above the winner's name.
    Item {
        anchors { fill: parent; topMargin: canvas.atTable ? -34 : 42 }

        CoinBadge { objectName: "WinnerCoinPanel"; at: Qt.point(0, 100); sprite: "icons/coins" }
    }
}
