import QtQuick

// A rounded rectangle. It is drawn in the window's own pixels, because without a graphics processor a scaled
// `Rectangle` gets ragged corners and seams.
Item {
    id: plate

    component Pen: QtObject {
        property color color: "transparent"
        property real width: 1
    }

    property alias color: face.color
    property alias gradient: face.gradient
    property real radius: 0
    readonly property Pen border: Pen {}
    readonly property real pixelsPerUnit: {
        let product = 1
        for (let item = plate; item; item = item.parent) product *= item.scale
        return Math.max(0.1, product)
    }

    Rectangle {
        id: face
        z: -1
        width: Math.round(plate.width * plate.pixelsPerUnit)
        height: Math.round(plate.height * plate.pixelsPerUnit)
        radius: Math.round(plate.radius * plate.pixelsPerUnit)
        scale: 1 / plate.pixelsPerUnit
        transformOrigin: Item.TopLeft
        border {
            color: plate.border.color
            width: plate.border.color.a > 0 ? Math.round(plate.border.width * plate.pixelsPerUnit) : 0
        }
    }
}
