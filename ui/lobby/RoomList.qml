import QtQuick
import Koz

Sheet {
    id: sheet

    title: "Odalar"
    closeName: "CloseRoomList"

    Button { objectName: "RefreshRoomButton"; parent: sheet.panel; x: 10; y: 10; kind: "flat"; sprite: "icons/refresh" }
    Item {
        width: sheet.innerWidth
        height: sheet.listHeight

        Item {
            objectName: "RoomListP"
            anchors.fill: parent

            ScrollView { objectName: "RoomListScrollbar"; anchors.fill: parent; spacing: 8; contentName: "RoomListContent" }
        }
    }
}
