import QtQuick
import Koz

// A question with two answers.
Dialog {
    id: prompt

    property alias text: question.text
    property alias textName: question.objectName
    property alias yesName: yes.objectName
    property alias noName: no.objectName
    property alias yesKind: yes.kind

    panelWidth: 320
    spacing: 16

    Label {
        id: question
        objectName: "PrompText"
        width: prompt.innerWidth
        topPadding: 10
        bottomPadding: 6
        size: Theme.large
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Row {
        spacing: Theme.gap
        Button { id: no; objectName: "PromptNo"; width: (prompt.innerWidth - Theme.gap) / 2; text: "Hayır" }
        Button { id: yes; objectName: "PromptYes"; width: no.width; kind: "primary"; text: "Evet" }
    }
}
