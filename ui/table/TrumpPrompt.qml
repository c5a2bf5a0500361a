import QtQuick
import QtQuick.Templates as T
import Koz

Prompt {
    id: prompt

    Row {
        objectName: "TrumpButtonPanel"
        visible: false
        height: 84
        spacing: 8

        Repeater {
            model: ["Sinek", "Kupa", "Maça", "Karo"]

            T.Button {
                id: button

                required property int index
                required property string modelData

                objectName: "T" + (index + 1)
                width: (prompt.innerWidth - 24) / 4
                height: 84
                focusPolicy: Qt.NoFocus

                Plate {
                    anchors { fill: parent; margins: button.down ? 2 : 0 }
                    radius: 10
                    color: button.down ? Theme.goldLight : Theme.ivory
                }
                Picture { x: (button.width - width) / 2; y: 11; width: 42; height: 42; sprite: "suits/" + (button.index + 1) }
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 59; text: button.modelData; color: Theme.ink; size: 13; bold: true }
            }
        }
    }
}
