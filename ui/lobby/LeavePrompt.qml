import QtQuick
import Koz
import "../menu"

UiCanvas {
    z: 45

    Prompt { objectName: "PromptMenu"; visible: false }
}
