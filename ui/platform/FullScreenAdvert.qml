import QtQuick
import QtQuick.Templates as T
import Koz

UiCanvas {
    id: canvas

    required property int creative
    required property bool isTest
    required property real rewardSeconds  // 0 unless it is a rewarded advert.
    property real secondsLeft

    objectName: "FullScreenAdvert"
    z: 2

    Creative { id: advert; index: canvas.creative }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: advert.it.dark }
            GradientStop { position: 0.42; color: advert.it.light }
            GradientStop { position: 1; color: advert.it.dark }
        }
        Blocker {}
    }

    T.Button {
        id: poster
        objectName: "AdvertPoster"
        anchors { centerIn: parent; verticalCenterOffset: -24 }
        width: 360
        height: 510
        focusPolicy: Qt.NoFocus

        Repeater {
            model: [250, 320, 390]
            Rectangle {
                x: (poster.width - width) / 2
                y: 250 - height / 2
                width: modelData
                height: width
                radius: width / 2
                color: "#0AFFFFFF"
            }
        }
        Picture { x: (poster.width - width) / 2; width: 190; height: 108; sprite: "logo" }
        Repeater {
            model: advert.it.cards
            Picture {
                x: (poster.width - width) / 2
                y: 150
                width: 112
                height: 161
                sprite: "cards/1/" + modelData
                shadow: true
                smooth: true
                transform: Rotation { origin { x: 56; y: 270 } angle: (index - 2) * 12 }
            }
        }
        Picture { x: (poster.width - width) / 2; y: 292; width: 92; height: 92; sprite: advert.it.emblem }
        Label {
            objectName: "AdvertHeading"
            y: 404
            width: poster.width
            horizontalAlignment: Text.AlignHCenter
            text: advert.it.heading
            color: Theme.goldLight
            size: 32
            bold: true
        }
        Label {
            x: (poster.width - width) / 2
            y: 452
            width: 270
            horizontalAlignment: Text.AlignHCenter
            text: advert.it.line
            size: Theme.large
            wrapMode: Text.WordWrap
        }
    }

    Rectangle {
        x: Theme.padding
        y: Theme.padding + (Theme.touch - height) / 2
        width: notice.width + 22
        height: 26
        radius: height / 2
        color: Theme.raised

        Label { id: notice; anchors.centerIn: parent; text: canvas.isTest ? "Test reklamı" : "Reklam"; size: Theme.small }
    }
    Button {
        objectName: "AdvertClose"
        anchors { top: parent.top; right: parent.right; margins: Theme.padding }
        sprite: "icons/close"
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 260
        height: 52

        Column {
            visible: canvas.secondsLeft > 0
            width: parent.width
            spacing: Theme.gap

            Label {
                objectName: "AdvertCountdown"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Ödüle " + Math.ceil(canvas.secondsLeft) + " saniye kaldı"
                bold: true
            }
            Bar { width: parent.width; value: 1 - canvas.secondsLeft / Math.max(1, canvas.rewardSeconds) }
        }
        Button {
            objectName: "AdvertContinue"
            visible: canvas.secondsLeft === 0
            anchors.fill: parent
            kind: "primary"
            text: canvas.rewardSeconds > 0 ? "Ödülü Al" : "Oyuna Dön"
        }
    }
}
