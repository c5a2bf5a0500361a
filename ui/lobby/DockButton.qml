import QtQuick
import QtQuick.Templates as T
import Koz

// A picture over its caption; one of four in a row.
T.Button {
    id: button

    property alias symbol: picture.sprite
    property alias caption: label.text
    property alias captionName: label.objectName

    width: parent ? parent.width / 4 : 0
    height: parent ? parent.height : 0
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabled

    Plate { anchors { fill: parent; margins: 4 } visible: button.down; radius: Theme.panelRadius - 4; color: Theme.line }
    Picture { id: picture; x: (button.width - width) / 2; y: 9; width: 26; height: 26 }
    Label { id: label; y: 38; width: button.width; horizontalAlignment: Text.AlignHCenter; size: Theme.small; bold: true }
}
