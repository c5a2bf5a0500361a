import QtQuick
import Koz

Dialog {
    id: menu

    readonly property real half: (innerWidth - Theme.gap) / 2

    component Half: Button { width: menu.half; size: Theme.body; spriteSize: 20 }
    component Tile: VariantTile { width: (menu.innerWidth - 18) / 4; height: 80; radius: Theme.radius }

    objectName: "StartMenu"
    title: "Menü"
    panelWidth: 356

    Button { objectName: "ContinueButton"; width: menu.innerWidth; height: 52; kind: "primary"; sprite: "icons/dark/play"; text: "Devam Et" }
    Button { objectName: "NewGameButton"; width: menu.innerWidth; sprite: "icons/refresh"; spriteSize: 20; size: Theme.body; text: "Yeniden Dağıt" }
    Row {
        spacing: Theme.gap
        Half { objectName: "OptionButton"; sprite: "icons/settings"; text: "Ayarlar" }
        Half { objectName: "InfoButton"; sprite: "icons/help"; text: "Kurallar" }
    }
    SectionTitle { text: "YENİ OYUN" }
    Row {
        spacing: 6
        Tile { objectName: "ihaleButton"; variant: "Ihale"; title: "İhale" }
        Tile { objectName: "EsliihaleButton"; variant: "Esli"; title: "Eşli İhale" }
        Tile { objectName: "KozMacaButton"; variant: "KozMaca"; title: "Koz Maça" }
        Tile { objectName: "GommeliButton"; variant: "Gommeli"; title: "Gömmeli" }
    }
    Button { objectName: "OnlineButton"; width: menu.innerWidth; sprite: "icons/globe"; spriteSize: 20; size: Theme.body; text: "Online Oyna" }
    Row {
        spacing: Theme.gap
        Half { objectName: "MainButton"; kind: "flat"; sprite: "icons/home"; text: "Ana Menü" }
        Half { objectName: "ExitButton"; kind: "flat"; sprite: "icons/exit"; text: "Çıkış" }
    }
}
