import QtQuick
import Koz

// A question above the local hand. Its one child holds the answers; the frame shows whenever that child does.
Item {
    id: prompt

    default property alias content: holder.data
    property alias title: heading.text
    property alias note: note.text
    readonly property real innerWidth: holder.width
    readonly property Item answers: holder.children[0] ?? null
    readonly property bool shown: answers !== null && answers.visible

    x: (parent.width - width) / 2
    y: parent.ownRow - 32 - height
    width: 300
    height: holder.y + holder.height + 12

    Panel {
        anchors.fill: parent
        visible: prompt.shown
        radius: 16
        border.color: Qt.alpha(Theme.gold, 0.45)

        Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 8; height: 20; color: Theme.gold; bold: true }
        Label {
            id: note
            x: 12
            y: 30
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.muted
            size: Theme.small
        }
    }
    Item {
        id: holder
        x: 12
        y: note.text === "" ? 34 : note.y + note.height + 10
        width: parent.width - 24
        height: prompt.answers ? prompt.answers.height : 0
    }
}
