import QtQuick
import Koz

// Prepared phrases and a field for free text. The field is at the top, clear of a phone's keyboard.
Anchored {
    id: box

    property real lowerEdge

    objectName: "ChatBox"
    visible: false
    at: Qt.point(100, 0)
    // From -70 to 100 it travels its whole width.
    x: parent.width - width - 10 + (at.x + 70) / 170 * (width + 20)
    y: Math.max(4, lowerEdge - height - at.y)
    width: 300
    height: phrases.y + phrases.height + 12

    Panel { anchors.fill: parent; border.color: Qt.alpha(Theme.gold, 0.45) }
    Label { x: 16; y: 4; height: Theme.touch; text: "Sohbet"; color: Theme.gold; size: Theme.large; bold: true }
    Button { objectName: "ChatBoxClose"; x: box.width - width - 8; y: 4; kind: "flat"; sprite: "icons/close"; spriteSize: 20 }
    TextField { id: field; objectName: "CustomMessageInput"; x: 12; y: 48; width: box.width - 74; maximumLength: 50; placeholderText: "Mesaj yazın…" }
    Button { objectName: "CustomMessageSend"; x: box.width - width - 12; y: field.y; enabled: field.enabled; kind: "primary"; sprite: "icons/dark/send"; spriteSize: 22 }
    Grid {
        id: phrases
        objectName: "PreparedMessages"
        x: 12
        y: field.y + field.height + 10
        columns: 2
        spacing: 6

        Repeater {
            model: ["Merhaba!", "Bol şans!", "Tebrikler!", "Teşekkürler", "Eline sağlık", "Kusura bakma", "Biraz hızlı lütfen", "İyi oyundu!"]

            Button {
                required property int index
                required property string modelData

                objectName: "PreparedMessage" + (index + 1)
                width: (box.width - 30) / 2
                height: Theme.touch
                size: 14
                text: modelData
            }
        }
    }
}
