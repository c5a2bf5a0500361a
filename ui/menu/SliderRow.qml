import QtQuick
import Koz

// The slider's range is the stored option's, and is set from code.
OptionRow {
    property alias name: slider.objectName
    property bool percent: false  // Otherwise seconds.

    note: percent ? "%" + Math.round(slider.value * 100) : slider.value.toLocaleString(Qt.locale(numberLocale), "f", 1) + " saniye"

    Slider { id: slider; anchors.fill: parent }
}
