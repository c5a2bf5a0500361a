import QtQuick
import Koz

UiCanvas {
    z: 50

    Dialog {
        id: modal

        objectName: "LoginProgress"
        visible: false
        panelWidth: 310

        Label {
            objectName: "StatusText"
            width: modal.innerWidth
            topPadding: 8
            bottomPadding: 8
            size: Theme.body + 2
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            objectName: "ProgressBarPanel"
            visible: false
            width: modal.innerWidth
            height: 18

            Bar {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 200
                height: 9
                value: grown.width / width

                Item { id: grown; objectName: "ProgressBar"; height: 9 }
            }
        }
        Button { objectName: "UpdateButtonProgressBar"; visible: false; width: modal.innerWidth; kind: "success"; text: "Güncelle" }
        Button { objectName: "ContinueButtonProgressBar"; visible: false; width: modal.innerWidth; kind: "primary"; text: "Devam Et" }
        Button { objectName: "ClosedButtonProgressBar"; visible: false; width: modal.innerWidth; text: "Kapat" }

        Button {
            objectName: "InvisibleButtonButtonProgressBar"
            parent: modal
            visible: false
            anchors.fill: parent
            opacity: 0
        }
    }
}
