pragma Singleton
import QtQuick

// Every colour and measure of the game's look. Measures are canvas units.
QtObject {
    readonly property color gold: "#E9BE5B"
    readonly property color goldLight: "#F7DA8C"
    readonly property color goldDark: "#C8972F"
    readonly property color ivory: "#FBF6E9"
    readonly property color ink: "#1D2126"
    readonly property color muted: "#A9C2B4"
    readonly property color danger: "#C8423D"
    readonly property color alarm: "#FF6B61"  // Red that can be read on a dark ground.
    readonly property color success: "#2E9E62"
    readonly property Gradient gilt: Gradient {
        GradientStop { position: 0; color: "#F5D582" }
        GradientStop { position: 1; color: "#DDAC43" }
    }

    readonly property color panel: "#FB0A1F18"  // Dialogs and sheets.
    readonly property color glass: "#B3061711"  // What lies on the felt.
    readonly property color raised: "#1AFFFFFF"  // Rows and controls on a panel.
    readonly property color line: "#2EFFFFFF"
    readonly property color scrim: "#A6020B07"

    readonly property string font: "Inter"
    readonly property int small: 12
    readonly property int body: 15
    readonly property int large: 18
    readonly property int title: 22

    readonly property int touch: 44
    readonly property int gap: 10
    readonly property int padding: 18
    readonly property int radius: 12
    readonly property int panelRadius: 20
    readonly property real disabled: 0.38
}
