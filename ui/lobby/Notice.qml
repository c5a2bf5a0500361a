import QtQuick
import Koz

// A picture and a few words over the dialog's buttons.
Dialog {
    property alias sprite: picture.sprite
    property alias message: label.text
    property alias messageName: label.objectName

    visible: false
    panelWidth: 320

    Picture { id: picture; width: parent.width; height: 56 }
    Label { id: label; width: parent.width; bottomPadding: 8; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
}
