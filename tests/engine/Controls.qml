import QtQuick
import Koz

UiCanvas {
    Button { objectName: "Behind"; x: 180; y: 320; text: "Arkada" }
    Anchored {
        objectName: "Toast"
        anchor: Qt.point(0.5, 1)
        at: Qt.point(0, 30)
        width: 200
        height: 50
    }
    Dialog {
        id: dialog
        objectName: "Box"
        title: "Ayarlar"

        Label { objectName: "Line" }
        TextField { objectName: "Name"; placeholderText: "Adınız" }
        Dropdown { objectName: "Count"; title: "El Sayısı"; options: ["1", "3", "5"] }
        Slider { objectName: "Volume" }
        Toggle { objectName: "Sound" }
        ScrollView {
            width: dialog.innerWidth
            height: 120
            Repeater {
                model: 9
                Button { objectName: "Row" + index; text: "Satır " + index; width: parent.width; sprite: "icons/star" }
            }
        }
        Button { objectName: "Save"; text: "Kaydet"; kind: "primary" }
    }
}
