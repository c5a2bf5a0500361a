import QtQuick
import QtQuick.Templates as T
import Koz

// Shows one of `options`; a tap opens a sheet of them all, whose rows are named "Choice0", "Choice1", ...
T.AbstractButton {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    property string title
    property Item sheet: null

    signal edited()

    function canvas() {
        let item = parent
        while (item.widthScale === undefined) item = item.parent
        return item
    }
    function close() {
        if (!sheet) return
        sheet.visible = false
        sheet.destroy()
        sheet = null
    }

    implicitWidth: 160
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabled
    onVisibleChanged: close()
    onClicked: sheet = Qt.createComponent("DropdownSheet.qml").createObject(canvas(), { dropdown: dropdown })

    Plate {
        anchors.fill: parent
        radius: Theme.radius
        color: dropdown.down ? Theme.line : Theme.raised
        border { color: Theme.line; width: 1 }
    }
    Label {
        anchors { fill: parent; leftMargin: 12; rightMargin: 30 }
        text: dropdown.options[dropdown.currentIndex] ?? ""
        size: Theme.body - 1
        elide: Text.ElideRight
    }
    Picture { x: parent.width - 26; y: (parent.height - height) / 2; width: 16; height: 16; sprite: "icons/down" }
}
