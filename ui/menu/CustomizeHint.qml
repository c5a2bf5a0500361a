import QtQuick
import Koz

// Shown while the corner icons can be moved. Like any other control, it ends that when it is touched.
Panel {
    objectName: "CustomizeHint"
    x: (parent.width - width) / 2
    y: 80  // Clear of the corners and of the bid buttons.
    width: 230
    height: 150

    Picture { x: (parent.width - width) / 2; y: 14; width: 26; height: 26; sprite: "icons/move" }
    Label {
        x: 14
        y: 44
        width: parent.width - 28
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Simgeleri istediğiniz köşeye sürükleyin"
    }
    Button { objectName: "CustomizeDone"; x: 14; y: 92; width: parent.width - 28; height: Theme.touch; kind: "primary"; text: "Bitti" }
}
