import QtQuick
import Koz

// One status line, behind a caption for its name.
Label {
    id: line

    readonly property var captions: ({
        JobState: "İşlem", ReadyObj: "Konsol", DisableAds: "Reklamlar", Status: "Durum",
        StatusObj: "Sıralama", FindTotalUser: "Sıradaki derece", FindChieldCount: "Aralıktaki hesap",
        DeleteObjX: "Misafirler", Percent: "Aralık yüzdesi", PercentSplit: "Aralık böleni",
        OrderFirst: "Aralık başı", OrderLast: "Aralık sonu",
        SilDaily: "Günlük hediye", Auth: "Hesap", lastdate: "Saklanan gün",
        File: "Dosya", ArrayObj: "Bu adımda", DeleteStatus: "Bu dosyada", DeleteStatusFULL: "Toplam", OlSuccesss: "Davetler",
        Status_Name: "Düşük bakiyeler", Status_Name2: "Okuma", SetCountD: "Yükseltilen", writelog: "Bakiye"
    })

    width: parent ? parent.width : 0
    leftPadding: caption.width + 6
    size: Theme.small + 1
    bold: objectName === "JobState"
    color: bold ? Theme.gold : Theme.ivory
    wrapMode: Text.Wrap

    Label { id: caption; y: 1; width: 100; size: Theme.small; color: Theme.muted; elide: Text.ElideRight; text: line.captions[line.objectName] ?? line.objectName }
}
