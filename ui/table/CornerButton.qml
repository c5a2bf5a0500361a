import QtQuick
import Koz

Button {
    property string tag: "MyDragItem"

    anchors.centerIn: parent
    width: 46
    height: 46
    kind: "glass"
}
