import QtQuick
import Koz

// A canvas that knows where the cards lie.
UiCanvas {
    property real cameraHalfHeight: 5
    // Canvas units in one unit of the world.
    readonly property real unit: height / (2 * cameraHalfHeight)
    // How far, in the world, the local hand rises so that a tall banner leaves its indexes in view.
    readonly property real handLift: Math.max(0, bottomInset / unit - 1.45)
    // The middle of the strip above the local hand that holds its seat and the lower corners.
    readonly property real ownRow: height - (3.65 + handLift) * unit - 42

    function worldY(y) { return height / 2 - y * unit }
    function worldHeight(canvasY) { return (height / 2 - canvasY) / unit }
}
