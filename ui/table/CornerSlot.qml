import QtQuick
import Koz

// Holds one movable icon. It lights up while the icons are being rearranged.
Anchored {
    id: slot

    property string tag: "MySlot"
    property color color: Qt.alpha(Theme.goldLight, 0)

    width: 56
    height: 56

    Plate { anchors.fill: parent; radius: 16; color: slot.color }
    Blocker {}
}
