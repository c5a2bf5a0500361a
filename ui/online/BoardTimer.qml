import QtQuick
import Koz

// The seconds left to act, beside the close button of the score board, which is its parent.
Label {
    objectName: "BoardTimerText"
    x: parent ? (parent.width - parent.panelWidth) / 2 + 12 : 0
    y: parent ? parent.panelBottom - height - 22 : 0
    width: 62
    height: 36
    leftPadding: 26
    horizontalAlignment: Text.AlignHCenter
    color: Number(text) <= 5 ? Theme.alarm : Theme.gold
    size: Theme.large
    bold: true
    text: "--"

    Plate { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.raised }
    Picture { x: 9; y: 8; width: 20; height: 20; sprite: "icons/clock" }
}
