import QtQuick
import Koz

Dialog {
    id: sheet

    required property var dropdown

    title: dropdown ? dropdown.title : ""
    panelWidth: 320
    spacing: 6
    z: 100
    onOutsideTapped: dropdown.close()

    Repeater {
        model: sheet.dropdown ? sheet.dropdown.options : []
        Button {
            required property int index
            required property var modelData
            objectName: "Choice" + index
            width: sheet.innerWidth
            height: Theme.touch
            text: modelData
            size: Theme.body
            kind: sheet.dropdown && index === sheet.dropdown.currentIndex ? "primary" : "secondary"
            onClicked: {
                const changed = index !== sheet.dropdown.currentIndex
                sheet.dropdown.currentIndex = index
                if (changed) sheet.dropdown.edited()
                sheet.dropdown.close()
            }
        }
    }
}
