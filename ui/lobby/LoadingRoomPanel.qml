import QtQuick
import Koz

// Stands under a page of rooms when more follow.
Label {
    width: parent ? parent.width : 0
    height: Theme.touch
    horizontalAlignment: Text.AlignHCenter
    color: Theme.muted
    text: "Diğer odalar yükleniyor…"
}
