import QtQuick
import Koz

// A seat's name, and its two portraits as a switch that is on for the man.
Row {
    id: row

    required property int seat
    property alias hint: field.placeholderText

    component Portrait: Plate {
        property alias sprite: picture.sprite
        property bool chosen

        width: Theme.touch
        height: width
        radius: width / 2
        color: chosen ? Theme.gold : "transparent"

        Picture { id: picture; anchors { fill: parent; margins: parent.chosen ? 2.5 : 5 } opacity: parent.chosen ? 1 : Theme.disabled }
    }

    width: parent ? parent.width : 0
    spacing: Theme.gap

    TextField {
        id: field
        objectName: "CustomPlayerName" + (row.seat === 0 ? "" : row.seat + 1)
        width: row.width - gender.width - row.spacing
        maximumLength: 24
        inputMethodHints: Qt.ImhNoPredictiveText
    }
    Toggle {
        id: gender
        objectName: "Gender" + (row.seat + 1)
        width: 2 * Theme.touch
        indicator: Row {
            Portrait { sprite: "avatars/" + row.seat; chosen: gender.checked }
            Portrait { sprite: "avatars/" + (row.seat + 4); chosen: !gender.checked }
        }
    }
}
