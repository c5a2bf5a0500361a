import QtQuick
import "../table"

// What slides over an online table.
TableCanvas {
    id: canvas

    objectName: "OnlineTablePanels"

    ChatBox { lowerEdge: canvas.ownRow - 32 }
    Item { width: canvas.width; height: canvas.height - canvas.bottomInset; Toast {} }
    PlayerMenu {}
}
