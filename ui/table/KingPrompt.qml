import QtQuick
import Koz

Prompt {
    id: prompt

    title: "King Oynar mısınız?"
    note: "King eli maçı bitirir: sözünüzü tutarsanız kazanır, batarsanız kaybedersiniz."

    Row {
        objectName: "KingPanel"
        visible: false
        height: 48
        spacing: Theme.gap

        Button { objectName: "Normal"; width: (prompt.innerWidth - Theme.gap) / 2; text: "Normal" }
        Button { objectName: "King"; width: (prompt.innerWidth - Theme.gap) / 2; text: "King"; kind: "primary"; sprite: "icons/dark/crown" }
    }
}
