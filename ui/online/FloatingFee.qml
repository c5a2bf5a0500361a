import QtQuick
import Koz

// The entry fee, as it leaves a seat's coins.
Label {
    objectName: "FloatingFee"
    anchors.centerIn: parent
    color: "red"
    style: Text.Outline
    styleColor: Theme.ivory
    size: Theme.large
    bold: true
}
