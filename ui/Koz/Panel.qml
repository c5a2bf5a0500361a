import QtQuick

Plate {
    color: Theme.panel
    radius: Theme.panelRadius
    border { color: Theme.line; width: 1 }

    Blocker {}
}
