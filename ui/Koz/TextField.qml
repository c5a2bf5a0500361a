import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: field

    signal edited()

    implicitWidth: 160
    implicitHeight: Theme.touch
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ivory
    selectionColor: Theme.goldDark
    font { family: Theme.font; pixelSize: Theme.body }
    opacity: enabled ? 1 : 0.6
    onTextEdited: edited()
    // A cursor that does not blink lets an idle screen stay undrawn.
    cursorDelegate: Rectangle { visible: field.activeFocus; width: 1.5; color: Theme.gold }

    background: Plate {
        radius: Theme.radius
        color: "#59000000"
        border { color: field.activeFocus ? Theme.gold : Theme.line; width: 1 }

        Label {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            opacity: 0.75
            elide: Text.ElideRight
        }
    }
}
