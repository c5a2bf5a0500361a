import QtQuick
import Koz

// A speech bubble on one `side` of its speaker. It is a point at the tip of its tail, from which code grows it.
Item {
    id: bubble

    property rect speaker
    property string side: "up"  // Or "down", "left", "right".
    // Above or below its speaker, the words lie centred on the tail, or with their left or right edge this far
    // from it, so that they stay on the screen and off what lies beside the speaker.
    property real leftOfTail: NaN
    property real rightOfTail: NaN
    property real wrapWidth: beside ? 108 : 180
    // Whether a message held the middle of the table when the bubble opened.
    property bool middleTaken: false
    readonly property bool beside: side === "left" || side === "right"
    readonly property int tail: 7

    visible: false
    scale: 0
    x: speaker.x + (side === "left" ? -2 : side === "right" ? speaker.width + 2 : speaker.width / 2) - 0.5
    y: speaker.y + (side === "up" ? 0 : side === "down" ? speaker.height : speaker.height / 2) - 0.5
    width: 1
    height: 1

    Plate {
        x: bubble.side === "left" ? -width - bubble.tail : bubble.beside ? bubble.tail
           : !isNaN(bubble.leftOfTail) ? -bubble.leftOfTail : !isNaN(bubble.rightOfTail) ? bubble.rightOfTail - width
           : -width / 2
        y: bubble.side === "up" ? -height - bubble.tail : bubble.beside ? -17 : bubble.tail
        width: Math.max(42, words.contentWidth + 20)
        height: Math.max(34, words.height + 14)
        radius: Theme.radius
        color: Theme.goldLight
        border { color: Theme.goldDark; width: 1 }

        Label {
            id: words
            anchors.centerIn: parent
            width: bubble.wrapWidth
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            color: Theme.ink
            size: text.length <= 3 ? Theme.large : 13
            bold: true
        }
    }
    Rectangle {
        x: (bubble.side === "left" ? -bubble.tail - 1 : bubble.beside ? bubble.tail + 1 : 0) - width / 2
        y: (bubble.side === "up" ? -bubble.tail - 1 : bubble.beside ? 0 : bubble.tail + 1) - height / 2
        width: 10
        height: 10
        rotation: 45
        antialiasing: true
        color: Theme.goldLight
    }
}
