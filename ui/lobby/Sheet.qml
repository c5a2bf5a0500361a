import QtQuick
import Koz

// A wide dialog with a close button in its corner.
Dialog {
    id: sheet

    property alias closeName: close.objectName
    // For a list that fills the sheet, with room left for a large banner to lift it.
    readonly property real listHeight: maxInnerHeight - 50

    visible: false
    panelWidth: 376

    Button { id: close; parent: sheet.panel; x: sheet.panel.width - width - 10; y: 10; kind: "flat"; sprite: "icons/close" }
}
