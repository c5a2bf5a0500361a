import QtQuick
import Koz

// The operations above, the start button in the middle, and below what the jobs report.
UiCanvas {
    id: canvas

    readonly property real margin: 12
    readonly property real columnWidth: Math.min(width - 2 * margin, 440)

    Item {
        x: (canvas.width - width) / 2
        width: canvas.columnWidth
        height: canvas.height - canvas.bottomInset - canvas.margin

        Button { id: back; objectName: "ConsoleBackButton"; y: 8; kind: "glass"; sprite: "icons/back" }
        Label { anchors { left: back.right; leftMargin: 12; verticalCenter: back.verticalCenter } size: Theme.title; bold: true; text: "Bakım Konsolu" }

        Panel {
            id: choice
            anchors { top: back.bottom; topMargin: 8 }
            width: parent.width
            height: Math.round(parent.height * 0.47)

            ScrollView {
                anchors { fill: parent; margins: 12; bottomMargin: start.height + 22 }
                contentName: "Operations"
            }
            Rectangle { y: start.y - 10; width: parent.width; height: 1; color: Theme.line }
            Label {
                objectName: "ProcDescription"
                anchors { left: parent.left; right: start.left; margins: 14; verticalCenter: start.verticalCenter }
                size: Theme.small + 1
                wrapMode: Text.Wrap
                text: "Bir işlem seçin, sonra başlatın."
            }
            Button { id: start; objectName: "StartProccessButton"; anchors { right: parent.right; bottom: parent.bottom; margins: 12 } width: 104; kind: "primary"; enabled: false; text: "Başlat" }
        }
        Panel {
            objectName: "Reports"
            anchors { top: choice.bottom; topMargin: 8; bottom: parent.bottom }
            width: parent.width

            ResultLogText { id: job; objectName: "JobState"; x: 14; y: 12; width: parent.width - 2 * x; text: "—" }
            LogView {
                id: status
                anchors { left: job.left; right: job.right; top: job.bottom; topMargin: 4 }
                height: Math.min(contentHeight, parent.height * 0.7 - y)
                contentName: "StatusLines"
            }
            Rectangle { id: rule; y: status.y + status.height + 8; width: parent.width; height: 1; color: Theme.line }
            LogView {
                id: diagnostics
                anchors { left: status.left; right: status.right; top: rule.bottom; bottom: parent.bottom; topMargin: 6; bottomMargin: 10 }

                Label { objectName: "DiagnosticText"; width: diagnostics.innerWidth; size: Theme.small; color: Theme.muted; wrapMode: Text.WrapAnywhere }
            }
        }
    }
}
