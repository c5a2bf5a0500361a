import QtQuick
import Koz

// One trick: its number and a place for each seat's card.
Plate {
    id: row

    property int seats: 4

    component Place: Item {
        property alias name: card.objectName

        width: (row.width - 72) / row.seats
        height: row.height

        Plate { anchors.fill: card; radius: 5; color: "#33000000" }
        Picture { id: card; visible: false; anchors.centerIn: parent; width: 52; height: 75 }
    }

    width: parent ? parent.width : 0
    height: 87
    radius: Theme.radius
    color: Theme.raised

    Row {
        Label { objectName: "HistoryCount"; width: 68; height: row.height; horizontalAlignment: Text.AlignHCenter; bold: true }
        Place { name: "BottomBack" }
        Place { name: "RightBack" }
        Place { name: "TopBack"; visible: row.seats === 4 }
        Place { name: "LeftBack" }
    }
}
