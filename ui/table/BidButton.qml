import QtQuick
import Koz

// One answer of the bid panel. The pass comes last and takes what is left of its row.
Button {
    property bool high: false  // High enough to be played as King.
    property bool pass: false

    width: pass ? parent.lastWidth : parent.cellWidth
    height: Theme.touch
    radius: 10
    size: Theme.large
    kind: pass ? "success" : !enabled ? "secondary" : high ? "danger" : "primary"
}
