import QtQuick
import Koz

Sheet {
    id: sheet

    component Heading: Label { topPadding: 6; color: Theme.gold; bold: true }
    component Paragraph: Label { width: parent.width; wrapMode: Text.Wrap; size: Theme.body - 1; lineHeight: 1.1 }
    component Link: Button { width: (parent.width - 8) / 2; height: Theme.touch; size: Theme.body - 1; spriteSize: 20 }

    title: "Bilgi"
    closeName: "CloseInfoMenu"

    ScrollView {
        width: sheet.innerWidth
        height: Math.min(contentHeight, sheet.tallHeight)

        Heading { text: "Hemen Oyna" }
        Paragraph { text: "Sizi bekleyen bir masaya oturtur. Giriş 500 puandır; boş kalan yerlere robotlar oturur." }
        Heading { text: "Özel Odalar" }
        Paragraph { text: "Ödülü, el sayısını ve koz kuralını odayı kuran seçer. Giriş bedeli ödülün %31,25'idir." }
        Heading { text: "Puanlar" }
        Paragraph { text: "Günün ilk girişinde ve izlediğiniz reklamlarla puan kazanırsınız. Başlamış bir oyundan ayrılmak cezalıdır." }
        Grid {
            width: parent.width
            topPadding: 8
            columns: 2
            spacing: 8

            Link { objectName: "RateButton"; sprite: "icons/star"; text: "Puan Ver" }
            Link { objectName: "FcbButton"; sprite: "icons/badge_f"; text: "Sayfamız" }
            Link { objectName: "PrivacyPolicyButton"; sprite: "icons/lock"; text: "Gizlilik" }
            Link { objectName: "ExitButton"; sprite: "icons/exit"; text: "Oyunu Kapat" }
        }
        Heading { text: "Diğer Oyunlarımız" }
        Row {
            width: parent.width
            spacing: 8

            Link { objectName: "DavloButton"; text: "Davlo" }
            Link { objectName: "FenrikButton"; text: "Fenrik" }
        }
    }
}
