import QtQuick
import Koz

// A player's avatar and name above a column of the score board.
Item {
    id: heading

    required property int number

    height: 60

    Avatar { pictureName: "ScoreUserPhoto" + heading.number; x: (heading.width - width) / 2; width: 38 }
    Label {
        objectName: "UserName" + heading.number
        x: 2
        y: 40
        width: heading.width - 4
        horizontalAlignment: Text.AlignHCenter
        color: heading.number === 1 ? Theme.gold : Theme.ivory
        size: 13
        bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
    }
}
