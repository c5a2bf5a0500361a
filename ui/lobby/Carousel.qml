import QtQuick
import Koz

// The row of pages. Code moves the row and scales the pages, which are named by their number.
Item {
    id: carousel

    readonly property real pageWidth: 264
    // What is left over keeps the pages clear of the header when a large banner lifts them.
    readonly property real pageHeight: Math.min(380, height - arrows.height - 66)

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 6

        Picture { visible: carousel.height > 600; width: parent.width; height: 104; sprite: "logo" }
        Item {
            objectName: "ScrollArea"
            width: parent.width
            height: carousel.pageHeight

            Anchored {
                objectName: "Contenter"
                readonly property alias spacing: row.spacing
                pivot: Qt.point(0, 0.5)
                at: Qt.point(-carousel.pageWidth / 2, 0)
                width: row.width
                height: parent.height

                Row {
                    id: row
                    spacing: -10

                    CarouselPage {
                        objectName: "1"
                        emblem: "avatars/robot"
                        title: "Offline"
                        blurb: "Robotlara karşı, puan harcamadan alıştırma yapın."

                        Grid {
                            columns: 2
                            spacing: 8

                            Repeater {
                                model: [["Ihale", "İhale"], ["Esli", "Eşli"], ["Gommeli", "Gömmeli"], ["KozMaca", "Koz Maça"]]
                                Button { objectName: modelData[0] + "OfflineButton"; width: 112; size: Theme.body; text: modelData[1] }
                            }
                        }
                    }
                    VariantPage { objectName: "2"; variant: "Ihale"; title: "İhale"; blurb: "En yüksek ihaleyi veren kozu seçer. 4 kişi, herkes tek." }
                    VariantPage { objectName: "3"; variant: "Esli"; title: "Eşli İhale"; blurb: "Karşınızdaki eşinizdir; ihaleyi alanın eşi elini açar." }
                    VariantPage { objectName: "4"; variant: "Gommeli"; title: "Gömmeli"; blurb: "3 kişi oynanır; ihaleyi alan dört kart gömer." }
                    VariantPage { objectName: "5"; variant: "KozMaca"; title: "Koz Maça"; blurb: "Koz hep maçadır; herkes alacağı eli söyler." }
                }
            }
        }
        Row {
            id: arrows
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Button { objectName: "ButtonLeft"; kind: "flat"; sprite: "icons/back" }
            Repeater {
                model: row.children
                Plate { y: 18; width: 8; height: 8; radius: 4; color: modelData.scale > 0.9 ? Theme.gold : Theme.line }
            }
            Button { objectName: "ButtonRight"; kind: "flat"; sprite: "icons/forward" }
        }
    }
}
