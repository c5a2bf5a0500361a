import QtQuick
import Koz

// The menu's pieces on an online table.
UiCanvas {
    objectName: "OnlineTableMenu"
    z: 35

    Dialog {
        objectName: "MainMenu"
        visible: false
        title: "Menü"
        panelWidth: 290

        Button { objectName: "ContinueButton"; width: parent.width; kind: "primary"; sprite: "icons/dark/play"; text: "Devam Et" }
        Button { objectName: "LeaveRoomButton"; width: parent.width; sprite: "icons/home"; text: "Odadan Ayrıl" }
        Button { objectName: "ExitButton"; width: parent.width; sprite: "icons/exit"; text: "Oyunu Kapat" }
    }
    CoinBadge { objectName: "CoinPanel"; visible: false; at: Qt.point(0, -26); sprite: "icons/coin" }
    Notice {
        objectName: "ReconnectDialog"
        title: "Bağlantı Koptu"
        sprite: "icons/wifi_off"
        message: "Yeriniz korunuyor. Masaya yeniden bağlanılıyor…"

        Label { objectName: "ReTryText"; width: parent.width; bottomPadding: 8; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; size: Theme.large; bold: true }
        Button { objectName: "ReconnectButton"; width: parent.width; kind: "primary"; text: "Tekrar Bağlan" }
        Button { objectName: "ReturnMainMenuButton"; width: parent.width; text: "Ana Menüye Dön" }
    }
}
