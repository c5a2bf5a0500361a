import QtQuick
import Koz

UiCanvas {
    id: canvas

    required property string provider

    objectName: "TestAccountChooser"
    z: 1

    Dialog {
        id: dialog
        title: "Test hesabı seç"

        Label {
            id: notice
            objectName: "TestAccountNotice"
            width: dialog.innerWidth
            horizontalAlignment: Text.AlignHCenter
            bottomPadding: 4
            text: "Bu, gerçek " + canvas.provider + " girişi değildir. Deneme hesapları herkese açıktır; şifre sorulmaz."
            color: Theme.muted
            size: Theme.small + 1
            wrapMode: Text.WordWrap
        }
        ScrollView {
            contentName: "TestAccountList"
            width: dialog.innerWidth
            height: Math.min(contentHeight, dialog.maxInnerHeight - notice.height - cancel.height - 2 * dialog.spacing)
        }
        Button { id: cancel; objectName: "TestAccountCancel"; width: dialog.innerWidth; kind: "flat"; text: "Vazgeç" }
    }
}
