import QtQuick
import Koz

OptionRow {
    id: row

    property alias name: dropdown.objectName
    property alias options: dropdown.options

    Dropdown { id: dropdown; anchors.fill: parent; title: row.title }
}
