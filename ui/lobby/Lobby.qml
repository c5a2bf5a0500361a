import QtQuick
import Koz

UiCanvas {
    id: lobby

    objectName: "NewMenu"

    Item {
        objectName: "UserMenu"
        anchors { fill: parent; bottomMargin: lobby.bottomInset }

        Header { id: header; x: (parent.width - width) / 2; y: 12; width: Math.min(parent.width - 24, 440) }
        Dock { id: dock; x: header.x; y: parent.height - height - 8; width: header.width }
    }
    Item {
        y: header.y + header.height
        width: parent.width
        height: dock.y - y

        LoginButtons { objectName: "ButtonListLogin"; anchors.fill: parent }
        Carousel { objectName: "ChoiceGameType"; anchors.fill: parent; visible: false }
    }

    RoomList { objectName: "RoomListPanel" }
    CreateForm { objectName: "CreateRoomPanelView" }
    Ranking { objectName: "WorldRankingPanel" }
    Options { objectName: "OptionMenu" }
    Info { objectName: "InfoMenu" }
    AdvertOffer { objectName: "AdsWarning"; title: "Bonus Puan"; sprite: "icons/gift" }
    AdvertOffer { objectName: "AdsWarningX"; title: "Ücretsiz Puan"; sprite: "icons/coins" }

    Notice {
        objectName: "DeleteAccountMenu"
        title: "Hesabı Sil"
        sprite: "icons/trash"
        message: "Hesabınız, puanlarınız ve arkadaş listeniz kalıcı olarak silinecek. Bu işlem geri alınamaz."

        Button { objectName: "DeleteAccountConfirm"; width: parent.width; kind: "danger"; text: "Hesabımı Sil" }
        Button { objectName: "DeleteAccountCancel"; width: parent.width; text: "Vazgeç" }
    }
    Notice {
        objectName: "RateBox"
        title: "Koz'u Sevdiniz mi?"
        sprite: "icons/star"
        message: "Mağazada vereceğiniz puan, masalara yeni oyuncular getirir."

        Button { objectName: "RateNowButton"; width: parent.width; kind: "primary"; text: "Puan Ver" }
        Button { objectName: "RateLaterButton"; width: parent.width; text: "Daha Sonra" }
        Button { objectName: "RateNeverButton"; width: parent.width; kind: "flat"; text: "Bir Daha Sorma" }
    }
    Notice {
        objectName: "MergeLoginPanel"
        title: "Hesabınızı Koruyun"
        sprite: "icons/link"
        message: "İkinci bir giriş yolu bağlayın; puanlarınıza her ikisiyle de ulaşırsınız."

        Button { objectName: "MergeGoogleButton"; width: parent.width; sprite: "icons/badge_g"; text: "Google ile Bağla" }
        Button { objectName: "MergeFacebookButton"; width: parent.width; sprite: "icons/badge_f"; text: "Facebook ile Bağla" }
        Button { objectName: "MergeSignOutButton"; width: parent.width; text: "Başka Hesapla Gir" }
        Button { objectName: "MergeLaterButton"; width: parent.width; kind: "flat"; text: "Daha Sonra" }
    }
    Dialog {
        objectName: "WarningPanel"
        visible: false
        panelWidth: 320

        Label { objectName: "WarningSubject"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; size: Theme.title; bold: true }
        Label { objectName: "WarningPanelMessageText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; bottomPadding: 6; wrapMode: Text.Wrap }
        Button { objectName: "CloseWarningPanel"; width: parent.width; text: "Kapat" }
    }
}
