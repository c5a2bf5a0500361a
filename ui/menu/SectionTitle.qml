import QtQuick
import Koz

// A small heading with a rule behind it, across its column. Write the text in capitals.
Item {
    property alias text: label.text

    width: parent ? parent.width : 0
    height: 26

    Label { id: label; y: 8; size: Theme.small; bold: true; color: Theme.gold; font.letterSpacing: 1 }
    Rectangle { x: label.width + 8; y: label.y + label.height / 2; width: parent.width - x; height: 1; color: Theme.line }
}
