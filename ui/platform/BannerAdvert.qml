import QtQuick
import QtQuick.Templates as T
import Koz

UiCanvas {
    id: canvas

    required property int creative
    required property size pixels
    required property real safeBottom

    Creative { id: advert; index: canvas.creative }

    T.Button {
        id: banner
        objectName: "AdvertBanner"
        readonly property bool tall: height > 70
        x: (canvas.width - width) / 2
        y: canvas.height - height - canvas.safeBottom / canvas.scale
        width: canvas.pixels.width / canvas.scale
        height: canvas.pixels.height / canvas.scale
        focusPolicy: Qt.NoFocus

        Rectangle {
            anchors.fill: parent
            opacity: banner.down ? 0.8 : 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: advert.it.light }
                GradientStop { position: 1; color: advert.it.dark }
            }
        }
        Picture {
            id: emblem
            x: Theme.gap
            y: (banner.height - height) / 2
            width: Math.min(banner.height - 8, 72)
            height: width
            sprite: advert.it.emblem
        }
        Column {
            anchors { left: emblem.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

            Label { text: advert.it.heading; color: Theme.goldLight; size: banner.tall ? Theme.title : Theme.body; bold: true }
            Label {
                visible: banner.height > 40
                width: parent.width
                text: advert.it.line
                size: banner.tall ? Theme.body : Theme.small
                wrapMode: Text.WordWrap
            }
        }
        Label {
            anchors { top: parent.top; right: parent.right; topMargin: 3; rightMargin: 7 }
            text: "Reklam"
            size: 10
            opacity: 0.7
        }
    }
}
