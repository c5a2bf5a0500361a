import QtQuick
import Koz

// The middle of the table before a match: a message, the ready button or the countdown. Its parent is the HUD.
Item {
    id: middle

    property bool invites: false

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    // Between the bubbles of the seats at the sides and that of the local seat.
    y: parent ? (parent.sideBottom - 45 + parent.ownRow - 92 - height) / 2 : 0
    width: 220
    height: 124

    component Card: Panel { anchors.fill: parent; visible: false; border.color: Qt.alpha(Theme.gold, 0.45) }
    component Heading: Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; color: Theme.gold; bold: true }

    Card {
        objectName: "MessagePanel"

        Picture { visible: message.visible && !ready.visible; x: (parent.width - width) / 2; y: 18; width: 32; height: 32; sprite: "icons/clock"; color: Theme.gold }
        Label {
            id: message
            objectName: "MessageText"
            visible: false
            x: 14
            y: ready.visible ? 4 : 56
            width: parent.width - 28
            height: 50
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 16
            bold: true
        }
        Heading { visible: !message.visible; y: 18; size: Theme.large; text: "Hazır mısınız?" }
        Button {
            id: ready

            property bool urgent: false  // The last seconds are red, which cannot be read on green.

            objectName: "IsReadyButton"
            visible: false
            x: 16
            y: 56
            width: parent.width - 32
            height: 52
            size: 20
            kind: urgent ? "secondary" : "success"
            text: "Başla"

            Plate { anchors.fill: parent; visible: ready.urgent; radius: ready.radius; color: "transparent"; border { color: Theme.alarm; width: 2 } }
        }
    }
    Card {
        objectName: "CountDownPanel"

        Heading { text: "Oyun Başlıyor" }
        Label { objectName: "CountDownText"; anchors.horizontalCenter: parent.horizontalCenter; y: 38; height: 72; size: 56; bold: true }
    }
    Loader {
        active: middle.invites
        x: 16
        y: middle.height + 14

        sourceComponent: Button { objectName: "InviteFriendButton"; width: middle.width - 32; kind: "glass"; sprite: "icons/invite"; size: Theme.body; text: "Arkadaş Davet Et" }
    }
}
