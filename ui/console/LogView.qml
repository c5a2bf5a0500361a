import QtQuick
import Koz

// Keeps its newest lines in view as it grows.
ScrollView {
    id: log

    function showEnd() { log.value = 0 }

    spacing: 1
    onRangeChanged: Qt.callLater(showEnd)
}
