import QtQuick

// Scrolls its children as a column. Name the column with `contentName` to fill it with rows from code.
Item {
    id: view

    default property alias content: column.data
    property alias contentName: column.objectName
    property alias spacing: column.spacing
    readonly property real innerWidth: column.width
    readonly property real contentHeight: column.height
    // 1 at the top, 0 at the bottom.
    property real value: 1
    readonly property real range: Math.max(0, column.height - height)

    signal edited()

    onValueChanged: if (!flick.reporting) flick.contentY = (1 - value) * range
    onRangeChanged: flick.report()

    Flickable {
        id: flick

        property bool reporting: false
        function report() {
            reporting = true
            view.value = view.range > 0 ? 1 - contentY / view.range : 1
            reporting = false
        }

        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        clip: true
        onContentYChanged: { report(); view.edited() }

        Column { id: column; width: view.width; spacing: 6 }
    }
    Rectangle {
        visible: view.range > 0
        x: view.width + 5
        y: (1 - view.value) * (view.height - height)
        width: 3
        height: Math.max(24, view.height * view.height / Math.max(1, column.height))
        radius: 1.5
        color: Theme.muted
        opacity: 0.55
    }
}
