import QtQuick
import Koz

// Who is signed in and what they own, between the way back and the options.
Item {
    id: header

    height: 60

    Button { id: back; objectName: "OfflineButton"; y: 8; kind: "glass"; sprite: "icons/back" }
    Plate {
        anchors { fill: parent; leftMargin: back.width + 8; rightMargin: back.width + 8 }
        radius: height / 2
        color: Theme.glass
        border { color: Theme.line; width: 1 }

        Plate {
            x: 5; y: 5; width: 50; height: 50; radius: 25
            color: Theme.gold

            Picture { objectName: "UserPhoto"; anchors { fill: parent; margins: 2 } round: true; sprite: "avatars/empty" }
        }
        Label { objectName: "LoginWellcomeText"; x: 66; y: 9; width: parent.width - x - 18; bold: true; elide: Text.ElideRight; text: "Lütfen Giriş Yapın" }
        Picture { x: 66; y: 31; width: 19; height: 19; sprite: "icons/coin" }
        Label { objectName: "MainCoinText"; x: 91; y: 30; height: 21; color: Theme.gold; size: Theme.body + 1; bold: true; text: "0" }
    }
    Button { objectName: "OptionButton"; x: header.width - width; y: 8; kind: "glass"; sprite: "icons/settings" }
}
