import QtQuick
import Koz

// The places of the menu's panels, back to front. Each panel is loaded into its place when it is first shown.
UiCanvas {
    objectName: "MenuCanvas"
    z: 20

    component Place: Item {
        readonly property real bottomInset: parent ? parent.bottomInset ?? 0 : 0
        anchors.fill: parent
    }

    Place { objectName: "HistoryMenu"; visible: false }
    Place {
        objectName: "Menu"
        visible: false

        Place { objectName: "MainMenu" }
        Place { objectName: "OptionMenu"; visible: false }
        Place { objectName: "InfoMenu"; visible: false }
        Place { objectName: "PromptMenu"; visible: false }
    }
}
