import QtQuick
import Koz

// The row of the lobby's lesser destinations.
Plate {
    height: 62
    radius: Theme.panelRadius
    color: Theme.glass
    border { color: Theme.line; width: 1 }

    Row {
        anchors.fill: parent

        DockButton {
            objectName: "ShowMyFriends"
            symbol: "icons/friends"
            caption: "Arkadaşlar"

            Plate {
                objectName: "HasNewFriends"
                visible: false
                x: parent.width / 2 + 8; y: 4; width: Math.max(height, count.width + 10); height: 20; radius: 10
                color: Theme.danger

                Label { id: count; anchors.centerIn: parent; size: Theme.small; bold: true }
            }
        }
        DockButton { objectName: "ShowWorldRanking"; symbol: "icons/trophy"; caption: "Sıralama" }
        DockButton { objectName: "RewardedAdsButton"; symbol: "icons/gift"; caption: "Reklam"; captionName: "RewardedAdsInfoText" }
        DockButton { objectName: "InfoButton"; symbol: "icons/info"; caption: "Bilgi" }
    }
}
