import QtQuick
import Koz

UiCanvas {
    objectName: "DebugCanvas"
    z: 60

    Button { objectName: "ShowDebugger"; x: (parent.width - width) / 2; kind: "glass"; sprite: "icons/warning" }
    Dialog {
        id: panel

        objectName: "DebugPanel"
        visible: false
        title: "Hata Ayıklama"

        Picture { objectName: "DebugSpinner"; x: (panel.innerWidth - width) / 2; width: 24; height: 24; sprite: "icons/refresh" }
        Label { objectName: "LogText"; width: panel.innerWidth; size: Theme.small; wrapMode: Text.Wrap }
        Button { objectName: "ClearDebugger"; width: panel.innerWidth; text: "Temizle" }
        Button { objectName: "DisconnectTest"; width: panel.innerWidth; kind: "danger"; text: "Bağlantıyı Kes" }
        Button { objectName: "HideDebugger"; width: panel.innerWidth; text: "Kapat" }
    }
}
