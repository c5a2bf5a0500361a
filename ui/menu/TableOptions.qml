import QtQuick

// The options that online tables have too.
Column {
    width: parent ? parent.width : 0
    spacing: 6

    SliderRow { name: "SoundEffect"; title: "Ses"; percent: true }
    ChoiceRow { name: "BackGroundStyle"; title: "Masa Rengi"; options: ["Koyu Yeşil", "Mavi", "Çimen Yeşili"] }
    ChoiceRow { name: "CardListType"; title: "Kart Tasarımı"; options: ["Klasik", "Modern"] }
    ChoiceRow { name: "ThrowHelper"; title: "Atılabilecek Kartlar"; options: ["Belirt", "Belirtme"] }
    ChoiceRow { name: "HandEndScoreShow"; title: "El Sonunda Puanlar"; options: ["Göster", "Gösterme"] }
}
