import QtQuick
import "../table"

// What slides over an online table.
TableCanvas {
    id: canvas

    objectName: "OnlineTablePanels"

    ChatBox { lowerEdge: canvas.ownRow - 32 }
    // The notice stops above the local seat, where it hides no card of the hand.
    Item { width: canvas.width; height: canvas.ownRow - 14; Toast {} }
    PlayerMenu {}
}
