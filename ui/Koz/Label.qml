import QtQuick

Text {
    property bool bold: false
    property int size: Theme.body

    color: Theme.ivory
    font { family: Theme.font; pixelSize: size; weight: bold ? Font.DemiBold : Font.Normal; hintingPreference: Font.PreferNoHinting }
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
