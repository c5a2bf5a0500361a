import QtQuick
import Koz

// An emblem and a title over the page's buttons. A page fades as it shrinks.
Plate {
    id: page

    default property alias buttons: column.data
    property alias emblem: picture.sprite
    property alias title: heading.text
    property alias blurb: line.text

    width: carousel.pageWidth
    height: carousel.pageHeight
    radius: Theme.panelRadius + 4
    color: Theme.panel
    border { color: scale > 0.9 ? Theme.goldDark : Theme.line; width: 1.5 }
    opacity: 1 - 2 * (1 - scale)

    Picture { id: picture; y: 20; width: page.width; height: heading.y - y - 10 }
    Label { id: heading; y: line.y - height - 2; width: page.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; size: 28; bold: true }
    Label {
        id: line
        x: 22; y: column.y - height - 12; width: page.width - 2 * x; height: 38
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        size: Theme.small + 1
    }
    Column { id: column; x: 16; y: page.height - height - x; width: page.width - 2 * x; spacing: 8 }
}
