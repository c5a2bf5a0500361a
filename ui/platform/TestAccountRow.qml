import QtQuick
import QtQuick.Templates as T
import Koz

T.Button {
    id: row

    width: parent ? parent.width : 0
    height: 60
    focusPolicy: Qt.NoFocus

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: row.down ? Theme.line : Theme.raised }
    Picture {
        id: picture
        objectName: "TestAccountPicture"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 46
        height: width
        sprite: "avatars/empty"
        round: true
    }
    Label {
        anchors { left: picture.right; right: arrow.left; margins: 12; verticalCenter: parent.verticalCenter }
        text: row.text
        size: Theme.body + 1
        bold: true
        elide: Text.ElideRight
    }
    Picture {
        id: arrow
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 18
        height: width
        sprite: "icons/forward"
        color: Theme.muted
    }
}
