import QtQuick

// The words and colours of one of the house adverts.
QtObject {
    required property int index

    readonly property var all: [
        { heading: "Eşli İhale", line: "Ortağınla masaya otur, ihaleyi birlikte alın.", emblem: "variants/Esli",
          light: "#1F5FA8", dark: "#0B1F45", cards: [22, 36, 24, 38, 26] },
        { heading: "Kendi masanı kur", line: "Ödülü sen belirle, arkadaşlarını davet et.", emblem: "variants/Ihale",
          light: "#6B3FA8", dark: "#20113F", cards: [0, 13, 38, 39, 26] },
        { heading: "Her gün hediye", line: "Online salona uğra, 2.500 puana kadar kazan.", emblem: "icons/coins",
          light: "#B03440", dark: "#400D19", cards: [22, 23, 24, 25, 13] }
    ]
    readonly property var it: all[index]
}
