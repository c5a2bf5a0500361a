import QtQuick
import Koz

// The running totals, a line for each hand. Partners share a column.
Item {
    id: board

    property int seats: 4
    property bool sides: false
    property int hands: 1
    property real headroom: 96
    property color scrim: Theme.scrim

    readonly property int line: 28
    readonly property real panelWidth: Math.min(360, width - 24)
    readonly property real panelTop: Math.max(headroom, (height - parent.bottomInset - 400) / 2)
    readonly property real panelBottom: Math.min(panelTop + 452, height - parent.bottomInset - 12)
    readonly property real numbersWidth: 26
    readonly property real columnWidth: (list.width - numbersWidth) / (sides ? 2 : seats)

    component Lines: Label {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        lineHeightMode: Text.FixedHeight
        lineHeight: 28
    }

    objectName: "ScoreBoard"
    visible: false
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: board.scrim; Blocker {} }
    Panel {
        id: panel

        property real lowerOffset: 0

        objectName: "Panel (1)"
        x: (board.width - width) / 2
        y: board.panelTop
        width: board.panelWidth
        height: board.panelBottom - y - lowerOffset

        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 14; text: "Skor Tablosu"; color: Theme.gold; size: Theme.title; bold: true }
        Repeater {
            model: board.seats

            ScoreHeading {
                required property int index
                // Partners stand side by side: 1 and 3, then 2 and 4.
                readonly property int place: board.sides ? [0, 2, 1, 3][index] : index
                readonly property real huddle: board.sides ? (index < 2 ? 7 : -7) : 0

                number: index + 1
                x: 14 + board.numbersWidth + place * (list.width - board.numbersWidth) / board.seats + Math.max(0, 2 * huddle)
                y: 52
                width: (list.width - board.numbersWidth) / board.seats - 2 * Math.abs(huddle)
            }
        }
        Rectangle { x: 14; y: 114; width: list.width; height: 1; color: Theme.goldDark }
    }
    Item {
        property real lowerOffset: 0

        objectName: "Scroll Rect"
        x: panel.x + 14
        y: panel.y + 120
        width: panel.width - 28
        height: board.panelBottom - 76 - y - lowerOffset

        ScrollView {
            id: list
            objectName: "ScoreList"
            anchors.fill: parent

            Item {
                width: list.width
                height: board.hands * board.line

                // Marks the last line, which holds the totals.
                Plate { y: parent.height - height; width: parent.width; height: board.line; radius: 8; color: Theme.raised }
                Lines { objectName: "ScoreOrderText"; y: 7; width: board.numbersWidth; color: Theme.muted; size: Theme.small }
                Repeater {
                    model: board.seats

                    Lines {
                        required property int index

                        objectName: "UserScore" + (index + 1)
                        visible: !board.sides || index < 2
                        x: board.numbersWidth + index * board.columnWidth
                        // Qt sets rich text at the foot of a fixed line and plain text at its head.
                        y: textFormat === Text.RichText ? -2.5 : 4
                        width: board.columnWidth
                        size: 16
                        bold: true
                    }
                }
            }
        }
    }
    Button {
        objectName: "Close"
        x: (board.width - width) / 2
        y: board.panelBottom - height - 16
        width: 160
        text: "Kapat"
        kind: "primary"
    }
}
