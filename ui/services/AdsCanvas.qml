import QtQuick
import Koz

// The strip in which the banner sits. Its measures are pixels, and the advert controller sets them.
Item {
    objectName: "AdsCanvas"
    anchors.fill: parent
    visible: false

    Anchored {
        id: strip
        objectName: "MyAdsBaner"
        anchor: Qt.point(0.5, 0)
        pivot: Qt.point(0.5, 0)

        Blocker {}
        Rectangle {
            objectName: "FullAdsBg"
            anchors.fill: parent
            color: "#06140F"
        }
        // A sheen that makes the gap above the banner read as the table's rail.
        Rectangle {
            width: strip.width
            height: strip.height / 3
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.gold, 0.14) }
                GradientStop { position: 1; color: Qt.alpha(Theme.gold, 0) }
            }
        }
        // Seen until a banner covers it.
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: height / 4 }
            width: strip.width * 0.15
            height: width * 0.57
            sprite: "logo"
            opacity: 0.3
        }
        Anchored {
            objectName: "AdsLine"
            anchor: Qt.point(0.5, 1)
            pivot: Qt.point(0.5, 1)

            Rectangle {
                objectName: "AdsLineColor"
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.7; color: "#66020B07" }
                    GradientStop { position: 0.75; color: Qt.alpha(Theme.goldDark, 0.7) }
                }
            }
        }
    }
}
