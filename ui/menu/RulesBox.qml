import QtQuick
import Koz

Dialog {
    id: box

    property string page  // A variant's name opens its page; anything else the basics.
    property string closeName: "CloseInfo"
    readonly property RulesText rules: RulesText {}
    readonly property var shown: rules.pages.find(candidate => candidate.name === page) ?? rules.pages[0]

    title: "Nasıl Oynanır?"
    panelWidth: 376
    spacing: 12
    onShownChanged: view.value = 1

    Row {
        id: tabs
        spacing: 4

        Repeater {
            model: box.rules.pages

            Button {
                required property var modelData
                readonly property bool current: modelData.name === box.shown.name

                objectName: "Rules" + modelData.name
                width: (box.innerWidth - 16) / 5
                height: 62
                radius: Theme.radius
                kind: current ? "secondary" : "flat"
                sprite: modelData.sprite
                spriteSize: 32
                spriteLift: 9
                onClicked: box.page = modelData.name

                Label {
                    x: (parent.width - width) / 2
                    y: 42
                    text: parent.modelData.tab
                    size: Theme.small
                    bold: parent.current
                    color: parent.current ? Theme.gold : Theme.muted
                }
            }
        }
    }
    ScrollView {
        id: view
        objectName: "RulesScroll"
        width: box.innerWidth
        // One height for every page, short enough for the shift that a large banner brings.
        height: Math.min(440, box.maxInnerHeight - tabs.height - close.height - 2 * box.spacing - 44)
        spacing: 10

        Repeater {
            model: box.shown.paragraphs

            Column {
                required property var modelData
                spacing: 2

                Label { text: parent.modelData[0]; size: Theme.body - 1; bold: true; color: Theme.goldLight }
                Label { width: view.innerWidth; text: parent.modelData[1]; size: Theme.body - 1; wrapMode: Text.Wrap }
            }
        }
    }
    Button { id: close; objectName: box.closeName; width: box.innerWidth; kind: "primary"; text: "Anladım" }
}
