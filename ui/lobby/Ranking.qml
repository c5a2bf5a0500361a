import QtQuick
import Koz

Sheet {
    id: sheet

    title: "Dünya Sıralaması"
    closeName: "CloseWorldRanking"

    ScrollView {
        id: list
        objectName: "RankinkP"
        width: sheet.innerWidth
        height: sheet.listHeight
        contentName: "RankingContent"

        Label { objectName: "RankingEmptyText"; parent: list; y: 40; width: list.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; text: "Sıralamada henüz kimse yok." }
    }
}
