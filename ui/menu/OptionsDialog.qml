import QtQuick
import Koz

// Scrolls its rows above the buttons that save and cancel.
Dialog {
    id: dialog

    default property alias rows: view.content

    title: "Ayarlar"
    panelWidth: 376
    spacing: 14
    content: [
        ScrollView {
            id: view
            objectName: "OptionScroll"
            width: dialog.innerWidth
            height: Math.min(contentHeight, dialog.maxInnerHeight - buttons.height - dialog.spacing)
        },
        Row {
            id: buttons
            spacing: Theme.gap
            Button { id: cancel; objectName: "NoButton"; width: (dialog.innerWidth - Theme.gap) / 2; text: "Vazgeç" }
            Button { objectName: "YesButton"; width: cancel.width; kind: "primary"; text: "Kaydet" }
        }
    ]
}
