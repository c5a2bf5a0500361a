import QtQuick
import Koz

// Waits above the screen, in front of the modal.
UiCanvas {
    z: 55

    CoinBadge { objectName: "WinnerCoinPanel"; at: Qt.point(0, 60); sprite: "icons/coins" }
}
