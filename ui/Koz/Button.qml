import QtQuick
import QtQuick.Templates as T
import Koz

// A caption, a picture or both. Without a caption it is a round icon button.
T.Button {
    id: button

    property string kind: "secondary"  // Or "primary", "glass", "danger", "success", "flat".
    property string sprite
    property int size: Theme.body + 1
    property real spriteSize: 24
    property real spriteLift: 0  // Makes room for a child under the picture.
    property real radius: caption.text === "" ? height / 2 : Theme.radius
    readonly property bool primary: kind === "primary"

    implicitWidth: caption.text === "" ? Theme.touch : Math.max(Theme.touch, caption.implicitWidth + iconRoom + 32)
    implicitHeight: caption.text === "" ? Theme.touch : 48
    readonly property real iconRoom: sprite === "" ? 0 : spriteSize + (caption.text === "" ? 0 : 8)
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    opacity: enabled ? 1 : Theme.disabled

    Plate {
        anchors { fill: parent; margins: button.down ? 1.5 : 0 }
        radius: button.radius
        readonly property color face: button.primary ? Theme.gold : button.kind === "secondary" ? Theme.raised
                                    : button.kind === "flat" ? "transparent" : Theme[button.kind]
        color: button.down ? Qt.tint(face, button.primary ? "#30000000" : "#30FFFFFF") : face
        border { color: Theme.line; width: button.primary || button.kind === "flat" ? 0 : 1 }

        // Inside the face, whose edge is smoother than a gradient's.
        Loader {
            active: button.primary
            visible: !button.down
            anchors { fill: parent; margins: 1 }
            sourceComponent: Plate { radius: button.radius - 1; gradient: Theme.gilt }
        }
    }
    Picture {
        visible: button.sprite !== ""
        sprite: button.sprite
        x: (button.width - caption.width - button.iconRoom) / 2
        y: (button.height - height) / 2 - button.spriteLift
        width: button.spriteSize
        height: width
    }
    Label {
        id: caption
        x: (button.width - width + button.iconRoom) / 2
        width: Math.max(0, Math.min(implicitWidth, button.width - button.iconRoom - 12))
        height: button.height
        text: button.text
        color: button.primary ? Theme.ink : Theme.ivory
        size: button.size
        bold: true
        elide: Text.ElideRight
    }
}
