import QtQuick
import Koz

CarouselPage {
    id: page

    required property string variant

    emblem: "variants/" + variant

    Button { objectName: page.variant + "OnlineButton"; width: parent.width; height: 54; kind: "primary"; size: Theme.large; sprite: "icons/dark/play"; text: "Hemen Oyna" }
    Row {
        spacing: 8

        Button { objectName: page.variant + "RoomListButton"; width: 112; size: Theme.body - 1; spriteSize: 18; sprite: "icons/list"; text: "Odalar" }
        Button { objectName: page.variant + "CreateRoomButton"; width: 112; size: Theme.body - 1; spriteSize: 18; sprite: "icons/plus"; text: "Oda Kur" }
    }
}
