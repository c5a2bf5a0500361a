import QtQuick

// Dims the screen and shows its children as a column on a centred panel. Put it directly on a canvas, or set `bottomInset`.
Item {
    id: dialog

    default property alias content: column.data
    property alias title: heading.text
    property alias spacing: column.spacing
    property alias panel: panel
    property real panelWidth: 340
    property real bottomInset: parent && parent.bottomInset || 0
    // For the children: the width that they have, and the height that they may share.
    readonly property real innerWidth: column.width
    readonly property real maxInnerHeight: height - bottomInset - column.y - Theme.padding - 32

    signal outsideTapped()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // Larger than the screen, so that code may shift the dialog.
    Rectangle {
        anchors { fill: parent; topMargin: -100; bottomMargin: -100 }
        color: Theme.scrim
        Blocker { onClicked: dialog.outsideTapped() }
    }
    Panel {
        id: panel
        x: (dialog.width - width) / 2
        y: (dialog.height - dialog.bottomInset - height) / 2
        width: Math.min(dialog.panelWidth, dialog.width - 24)
        height: column.y + column.height + Theme.padding

        Label {
            id: heading
            y: Theme.padding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            size: Theme.title
            bold: true
        }
        Column {
            id: column
            x: Theme.padding
            y: Theme.padding + (heading.text === "" ? 0 : heading.height + 14)
            width: parent.width - 2 * Theme.padding
            spacing: Theme.gap
        }
    }
}
