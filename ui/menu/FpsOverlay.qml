import QtQuick
import Koz

UiCanvas {
    id: canvas
    z: 60

    Rectangle { anchors.fill: fps; color: "#B3FFFFFF" }
    Label { id: fps; objectName: "FpsText"; padding: 2; color: "#000080"; size: Math.round(canvas.height * 0.02) }
}
