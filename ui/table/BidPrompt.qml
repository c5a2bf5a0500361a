import QtQuick

// Code fills it with the variant's bids, which it lays out in two rows.
Prompt {
    id: prompt

    width: Math.max(280, flow.columns * 52 + 18)

    Flow {
        id: flow

        readonly property int columns: Math.max(1, Math.ceil(children.length / 2))
        readonly property int cellWidth: (width + spacing) / columns - spacing
        readonly property int lastWidth: children.length % 2 ? 2 * cellWidth + spacing : cellWidth

        objectName: "ButtonPanel"
        visible: false
        width: prompt.innerWidth
        height: 94
        spacing: 6
    }
}
