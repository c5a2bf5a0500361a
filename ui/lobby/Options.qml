import QtQuick
import Koz
import "../menu" as Menu

Menu.OptionsDialog {
    id: dialog

    component Link: Button {
        property alias title: caption.text

        width: (dialog.innerWidth - 16) / 3
        height: 66
        radius: Theme.radius
        spriteSize: 28
        spriteLift: 9
        opacity: enabled || tick.visible ? 1 : Theme.disabled

        Label { id: caption; x: (parent.width - width) / 2; y: 43; size: Theme.small; bold: true }
        Plate {
            id: tick
            objectName: "ismerged"
            x: parent.width - 26; y: 6; width: 20; height: 20; radius: 10
            color: Theme.success

            Picture { anchors { fill: parent; margins: 3 } sprite: "icons/check" }
        }
    }
    component Half: Button { width: (dialog.innerWidth - 8) / 2; height: Theme.touch; size: Theme.body - 1; spriteSize: 20 }

    visible: false
    // Leaves room for a large banner to lift it.
    y: 28
    height: parent ? parent.height - y : 0

    Menu.TableOptions {}
    Menu.SectionTitle { text: "HESABI BAĞLA" }
    Row {
        spacing: 8
        bottomPadding: 2

        Link { objectName: "option_google_merge"; sprite: "icons/badge_g"; title: "Google" }
        Link { objectName: "option_facebook_merge"; sprite: "icons/badge_f"; title: "Facebook" }
        Link { objectName: "option_apple_merge"; sprite: "icons/badge_a"; title: "Apple" }
    }
    Row {
        spacing: 8

        Half { objectName: "ClosedSession"; sprite: "icons/exit"; text: "Oturumu Kapat" }
        Half { objectName: "DeleteAccount"; sprite: "icons/trash"; text: "Hesabı Sil" }
    }
}
