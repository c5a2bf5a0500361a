import QtQuick
import Koz

Button {
    id: button

    property bool chosen: false
    property bool running: false

    width: parent ? (parent.width - parent.spacing) / 2 : 0
    height: Theme.touch
    size: Theme.body - 1
    kind: chosen ? "primary" : "secondary"

    Plate { visible: button.running; x: button.width - 16; y: 6; width: 10; height: 10; radius: 5; color: Theme.success }
}
