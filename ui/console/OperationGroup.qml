import QtQuick
import Koz
import "../menu"

Column {
    property alias title: heading.text

    width: parent ? parent.width : 0
    spacing: 2

    SectionTitle { id: heading }
    Grid { objectName: "GroupButtons"; width: parent.width; columns: 2; spacing: 6 }
}
