import QtQuick
import Koz

Item {
    id: screen

    readonly property real room: height - (parent ? parent.bottomInset ?? 0 : 0)
    // How much of a tall screen's extra height there is, 0 to 1.
    readonly property real airy: Math.max(0, Math.min(1, (room - 640) / 130))

    objectName: "StartMenu"
    anchors.fill: parent

    Column {
        id: column

        readonly property real half: (width - Theme.gap) / 2

        x: (screen.width - width) / 2
        y: (screen.room - height) / 2 + 8
        width: 344
        spacing: Theme.gap
        // The margin leaves room for the shift that a large banner brings.
        scale: Math.min(1, (screen.room - 56) / height)

        Item {
            width: column.width
            height: logo.height + 6 + 16 * screen.airy

            Picture {
                id: logo
                x: (parent.width - width) / 2
                width: 240 + 60 * screen.airy
                height: width * 170 / 300
                sprite: "logo"
            }
        }
        Grid {
            component Tile: VariantTile { kind: "glass"; width: column.half; height: 122 + 18 * screen.airy }

            columns: 2
            spacing: Theme.gap

            Tile { objectName: "ihaleButton"; variant: "Ihale"; title: "İhale"; note: "İhaleyi alan kozu seçer" }
            Tile { objectName: "EsliihaleButton"; variant: "Esli"; title: "Eşli İhale"; note: "İkiye iki, eşin eli açık" }
            Tile { objectName: "KozMacaButton"; variant: "KozMaca"; title: "Koz Maça"; note: "Kaç el alacağını bil" }
            Tile { objectName: "GommeliButton"; variant: "Gommeli"; title: "Gömmeli"; note: "Üç kişi, yerde dört kart" }
        }
        Button {
            objectName: "OnlineButton"
            width: column.width
            height: 56
            radius: Theme.panelRadius - 4
            kind: "primary"
            sprite: "icons/dark/globe"
            text: "Online Oyna"
            size: Theme.large + 1
        }
        Row {
            component Tool: Button {
                property alias title: caption.text

                width: column.width / 5
                height: 66
                radius: Theme.radius
                kind: "flat"
                spriteLift: 9

                Label { id: caption; x: (parent.width - width) / 2; y: 41; size: Theme.small; opacity: 0.85 }
            }

            Tool { objectName: "OptionButton"; sprite: "icons/settings"; title: "Ayarlar" }
            Tool { objectName: "InfoButton"; sprite: "icons/help"; title: "Kurallar" }
            Tool { objectName: "RateButton"; sprite: "icons/star"; title: "Puan Ver" }
            Tool { objectName: "FcbButton"; sprite: "icons/friends"; title: "Facebook" }
            Tool { objectName: "ExitButton"; sprite: "icons/exit"; title: "Çıkış" }
        }
    }
}
