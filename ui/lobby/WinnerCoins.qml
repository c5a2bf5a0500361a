import QtQuick
import Koz

// Waits above the screen, in front of the modal.
UiCanvas {
    z: 55

    // Begins low enough for the panel to stop under the lobby's header.
    Item {
        anchors { fill: parent; topMargin: 48 }

        CoinBadge { objectName: "WinnerCoinPanel"; at: Qt.point(0, 100); sprite: "icons/coins" }
    }
}
