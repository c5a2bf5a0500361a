import QtQuick
import Koz

// Stands in for the lobby when this build may no longer play online.
UiCanvas {
    id: canvas
    objectName: "ForceUpdateMenu"
    visible: false
    z: 60

    Blocker {}
    Panel {
        anchors { centerIn: parent; verticalCenterOffset: -canvas.bottomInset / 2 }
        width: 330
        height: content.height + 56

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: 16

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 102
                sprite: "logo"
            }
            Label {
                width: parent.width
                text: "Güncelleme Gerekli"
                size: Theme.title
                bold: true
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                width: parent.width
                text: "Online oynamaya devam etmek için oyunun yeni sürümünü yükleyin."
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "ForceUpdateButton"
                width: parent.width
                kind: "primary"
                text: "Güncelle"
            }
        }
    }
}
