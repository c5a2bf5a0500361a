import QtQuick
import Koz

// Says how the match ended: in gold when the local player has won.
Panel {
    id: panel

    property bool won: false

    objectName: "WinnerPanel"
    visible: false
    height: 68
    color: won ? Theme.gold : Theme.panel
    border { color: won ? Theme.goldLight : Theme.goldDark; width: 2 }

    Picture {
        id: emblem
        x: text.x + (text.width - text.contentWidth) / 2 - width - 10
        y: (panel.height - height) / 2
        width: 34
        height: 34
        sprite: panel.won ? "icons/dark/trophy" : "icons/cards"
    }
    Label {
        id: text
        objectName: "WinnerText"
        anchors { fill: parent; leftMargin: 58; rightMargin: 14 }
        horizontalAlignment: Text.AlignHCenter
        color: panel.won ? Theme.ink : Theme.ivory
        size: Theme.title
        bold: true
        fontSizeMode: Text.HorizontalFit
    }
}
