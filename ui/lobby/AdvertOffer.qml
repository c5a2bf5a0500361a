import QtQuick
import Koz

Notice {
    messageName: "AdsWarningText"

    Button { objectName: "WatchAdsButton"; width: parent.width; kind: "primary"; sprite: "icons/dark/video"; text: "Reklamı İzle" }
    Button { objectName: "CloseAdsWarning"; width: parent.width; text: "Vazgeç" }
}
