import QtQuick
import Koz
import "../menu" as Menu

Sheet {
    id: sheet

    title: "Oda Kur"
    closeName: "CloseCreateRoomPanel"

    ScrollView {
        width: sheet.innerWidth
        height: Math.min(contentHeight, sheet.maxInnerHeight - create.height - sheet.spacing)
        spacing: 5

        Menu.ChoiceRow { name: "GameTypeField"; title: "Oyun"; options: ["İhale", "Eşli İhale", "Gömmeli", "Koz Maça"] }
        Menu.OptionRow {
            title: "Ödül"
            note: "En az 1.600 puan"

            TextField { objectName: "AwardField"; anchors.fill: parent; inputMethodHints: Qt.ImhDigitsOnly; placeholderText: "Puan" }
        }
        Menu.ChoiceRow { name: "GameCountField"; title: "El Sayısı"; options: ["3 El", "5 El", "7 El", "9 El", "11 El", "13 El"] }
        Menu.ChoiceRow { name: "TrumpStyleField"; title: "Koz Açılışı"; options: ["Kesilmeli", "A, K, Q ile", "Hemen"] }
        Menu.OptionRow {
            objectName: "MaxSidePanel"
            title: "Yan Batar"

            Dropdown { objectName: "GSideCount"; anchors.fill: parent; title: "Yan Batar"; currentIndex: 3; options: ["Yan Batmaz", "+1", "+2", "+3", "+4", "+5"] }
        }
        Menu.ChoiceRow { name: "ChatTypeField"; title: "Sohbet"; options: ["Açık", "Kapalı"] }
        Plate {
            width: parent.width
            height: prizes.height + 20
            radius: Theme.radius
            color: Theme.raised

            Picture { x: 14; y: (parent.height - height) / 2; width: 36; height: 36; sprite: "icons/coins" }
            Item {
                id: prizes
                objectName: "AwardInfoPanel"
                x: 64; y: 10; width: parent.width - x - 10; height: 85

                Label { objectName: "AwardInfo"; anchors.fill: parent; topPadding: 4; size: Theme.small; wrapMode: Text.Wrap; lineHeightMode: Text.FixedHeight; lineHeight: 15 }
            }
        }
    }
    Button { id: create; objectName: "CreateRoomProccButton"; width: sheet.innerWidth; kind: "primary"; text: "Odayı Kur" }
}
