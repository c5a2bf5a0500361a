import QtQuick
import Koz

// A caption on the left, with an optional note under it. Children go into the room on the right.
Item {
    id: row

    default property alias content: control.data
    property alias title: caption.text
    property alias note: noteLabel.text

    width: parent ? parent.width : 0
    height: Theme.touch + 2

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - control.width - 8

        Label { id: caption; width: parent.width; size: Theme.body - 1; elide: Text.ElideRight }
        Label { id: noteLabel; visible: text !== ""; width: parent.width; size: Theme.small - 1; color: Theme.muted; elide: Text.ElideRight }
    }
    Item { id: control; x: row.width - width; y: 1; width: 156; height: Theme.touch }
}
