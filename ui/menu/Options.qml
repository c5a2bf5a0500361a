import QtQuick
import Koz

// A dropdown's rows are in the order of its option's list in table/options.h.
OptionsDialog {
    id: screen

    readonly property var trumpStyles: ["Koz Kesmeli", "A-K-Q Olmalı", "Herkes"]

    SectionTitle { text: "OYUNCULAR" }
    ProfileRow { seat: 0; hint: "Adınız" }
    ProfileRow { seat: 1; hint: "2. oyuncu (rastgele ad)" }
    ProfileRow { seat: 2; hint: "3. oyuncu (rastgele ad)" }
    ProfileRow { seat: 3; hint: "4. oyuncu (rastgele ad)" }

    SectionTitle { text: "MASA" }
    TableOptions {}
    ChoiceRow { name: "ThrowMode"; title: "Kartların Yeri"; options: ["Masanın Ortası", "Oyuncunun Önü"] }
    SliderRow { name: "SpeedSlider"; title: "Kart Atma Süresi" }
    SliderRow { name: "WaitSlider"; title: "Yerde Kalma Süresi" }
    Label { text: "Ses ve süreler yeni açılan masada geçerli olur."; size: Theme.small - 1; color: Theme.muted }

    SectionTitle { text: "KURALLAR" }
    ChoiceRow { name: "GameCount"; title: "Oyun Uzunluğu"; options: ["1 El", "3 El", "5 El", "7 El", "9 El", "11 El", "13 El"] }
    ChoiceRow { name: "TrumpStyle"; title: "Kozla Başlama"; note: "Eşli İhale dışında"; options: screen.trumpStyles }

    SectionTitle { text: "EŞLİ İHALE" }
    ChoiceRow { name: "TrumpStylePartner"; title: "Kozla Başlama"; options: screen.trumpStyles }
    ChoiceRow { name: "PartnerPlay"; title: "Eşimin Açık Eli"; options: ["Ben Oynarım", "Robot Oynar"] }
    ChoiceRow { name: "PartnerMinWinCount"; title: "En Az El"; note: "Altında kalan takım batar"; options: ["Sınır Yok", "1 El", "2 El", "3 El", "4 El"] }

    SectionTitle { text: "KOZ MAÇA" }
    ChoiceRow { name: "MaxSideCount"; title: "Yan Batma"; note: "Bu kadar fazla alan batar"; options: ["Yok", "1 Fazla", "2 Fazla", "3 Fazla", "4 Fazla", "5 Fazla"] }
    ChoiceRow { name: "NoWinCount"; title: "El Almaz Puanı"; options: ["40 Puan", "50 Puan", "60 Puan", "70 Puan"] }
}
