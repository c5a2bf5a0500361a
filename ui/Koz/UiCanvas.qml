import QtQuick

// The root of a screen's UI: covers the screen in units of a 400 x 711 phone.
Item {
    // 0 keeps the width at 400 and 1 the height at 711; below 0 the canvas is at least that large both ways.
    property real match: -1
    // The advert strip's height at the bottom. Keep controls above it.
    readonly property real bottomInset: reservedBottom / scale

    readonly property real widthScale: parent ? parent.width / 400 : 1
    readonly property real heightScale: parent ? parent.height / 711 : 1

    scale: match < 0 ? Math.min(widthScale, heightScale) : Math.pow(widthScale, 1 - match) * Math.pow(heightScale, match)
    transformOrigin: Item.TopLeft
    width: 400 * widthScale / scale
    height: 711 * heightScale / scale
}
