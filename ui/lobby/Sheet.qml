import QtQuick
import Koz

// A wide dialog with a close button in its corner.
Dialog {
    id: sheet

    property alias closeName: close.objectName
    // Leaves room for a large banner to lift the sheet.
    readonly property real tallHeight: maxInnerHeight - 50
    // For a list: the sheet ends between the header and the dock, unless the screen is too short for that.
    readonly property real listHeight: height > 680 ? maxInnerHeight - 126 : tallHeight

    visible: false
    panelWidth: 376

    Button { id: close; parent: sheet.panel; x: sheet.panel.width - width - 10; y: 10; kind: "flat"; sprite: "icons/close" }
}
