import QtQuick
import QtQuick.Templates as T

// A switch. Replace `indicator` for another look.
T.AbstractButton {
    id: toggle

    signal edited()

    implicitWidth: 52
    implicitHeight: Theme.touch
    checkable: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? (down ? 0.8 : 1) : Theme.disabled
    onToggled: edited()

    indicator: Plate {
        x: (toggle.width - width) / 2
        y: (toggle.height - height) / 2
        width: 48
        height: 28
        radius: 14
        color: toggle.checked ? Theme.goldDark : Theme.line

        Plate { x: toggle.checked ? 23 : 3; y: 3; width: 22; height: 22; radius: 11; color: Theme.ivory }
    }
}
