import QtQuick
import Koz

// In front of the status modal, which may still show the sending.
UiCanvas {
    objectName: "ResendPanel"
    visible: false
    z: 52

    Dialog {
        title: "Puan Gönderilemedi"
        panelWidth: 320

        Label { objectName: "ResendPointText"; width: parent.width; bottomPadding: 8; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; size: 16 }
        Button { objectName: "ResendButton"; width: parent.width; kind: "primary"; sprite: "icons/dark/refresh"; text: "Tekrar Gönder" }
        Button { objectName: "ResendClose"; width: parent.width; kind: "flat"; text: "Vazgeç" }
    }
}
