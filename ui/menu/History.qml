import QtQuick
import Koz

Dialog {
    id: history

    property int seats: 4

    component Key: Row {
        property alias color: swatch.color
        property alias text: meaning.text
        spacing: 6

        Plate { id: swatch; width: 11; height: 15; radius: 2 }
        Label { id: meaning; height: 15; size: Theme.small; color: Theme.muted }
    }

    title: "Oynanan Eller"
    panelWidth: 360

    // Laid out like a row of HistoryPanel.qml.
    Row {
        id: header

        Item {
            width: 68
            height: 34

            Plate {
                anchors.centerIn: parent
                width: 34
                height: 34
                radius: 17
                color: Theme.ivory

                Picture { objectName: "HistoryTrump"; anchors { fill: parent; margins: 6 } }
            }
        }
        Repeater {
            model: history.seats === 4 ? ["Siz", "Sağ", "Karşı", "Sol"] : ["Siz", "Sağ", "Sol"]

            Label {
                required property string modelData
                width: (history.innerWidth - 72) / history.seats
                height: 34
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                size: Theme.body - 1
                color: Theme.muted
            }
        }
    }
    ScrollView {
        objectName: "HistoryM"
        contentName: "ContentHistory"
        width: history.innerWidth
        height: Math.min(contentHeight, history.maxInnerHeight - header.height - keys.height - close.height - 3 * history.spacing)
    }
    Row {
        id: keys
        x: (history.innerWidth - width) / 2
        spacing: 20

        Key { color: "#FFF789"; text: "İlk atılan" }
        Key { color: "#7EFF89"; text: "Eli alan" }
    }
    Button { id: close; objectName: "CloseHistory"; width: history.innerWidth; text: "Kapat" }
}
