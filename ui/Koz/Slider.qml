import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    signal edited()

    implicitWidth: 160
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabled
    onMoved: edited()

    background: Bar {
        x: 11
        y: (slider.height - height) / 2
        width: slider.width - 22
        height: 6
        value: slider.position
    }
    handle: Plate {
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: 22
        height: 22
        radius: 11
        color: slider.pressed ? Theme.goldLight : Theme.ivory
    }
}
