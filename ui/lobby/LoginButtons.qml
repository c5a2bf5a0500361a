import QtQuick
import Koz

Item {
    Column {
        anchors.centerIn: parent
        width: 290
        spacing: Theme.gap

        Picture { x: (parent.width - width) / 2; width: 240; height: 136; sprite: "logo" }
        Label {
            width: parent.width
            bottomPadding: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Gerçek rakipler sizi bekliyor"
        }
        Button { objectName: "FacebookLoginButton"; width: parent.width; height: 52; kind: "glass"; sprite: "icons/badge_f"; spriteSize: 28; text: "Facebook ile Giriş" }
        Button { objectName: "GoogleLoginButton"; width: parent.width; height: 52; kind: "glass"; sprite: "icons/badge_g"; spriteSize: 28; text: "Google ile Giriş" }
        Button { objectName: "AppleLoginButton"; visible: false; width: parent.width; height: 52; kind: "glass"; sprite: "icons/badge_a"; spriteSize: 28; text: "Apple ile Giriş" }
        Button { objectName: "GuestLoginButton"; width: parent.width; height: 52; kind: "primary"; sprite: "icons/dark/user"; text: "Misafir Olarak Oyna" }
    }
}
