#pragma once

#include <QByteArray>
#include <QString>

namespace koz {

// How a player signed in. The values are those of the player property "F".
enum class LoginProvider { Guest = 0, Facebook = 1, Google = 4, Apple = 5 };

// The values of the stored setting `account_setting::kLastLoginType`.
enum class LoginType { None = -1, Facebook = 1, Google = 2, Apple = 3, Guest = 4 };

// What the accounts keep in the stored settings.
namespace account_setting {
constexpr auto kLastLoginType = "LastLoginType";
constexpr auto kGoogleSignIn = "googlesignin";
constexpr auto kAppleUserId = "AppleUserId";
constexpr auto kPlayCount = "play_count";
constexpr auto kDeviceWritten = "device_write_";  // Followed by the user id.
}  // namespace account_setting

// The properties that a player brings to the room service.
namespace player_key {
constexpr auto kSeat = "UserStayNumber";
constexpr auto kCoin = "C";
constexpr auto kReady = "R";
constexpr auto kProvider = "F";
constexpr auto kFacebookId = "FID";
constexpr auto kPicture = "IMG";
constexpr auto kUserId = "G";
}  // namespace player_key

constexpr auto kGuestWord = "Misafir";  // A guest is called "Misafir.7".
constexpr auto kGooglePicturePrefix = "G-";
constexpr auto kNoFacebookId = "00000";

inline QString GuestName(qint64 number) { return QString(kGuestWord) + '.' + QString::number(number); }

struct AppleCredential {
    QByteArray identity_token;
    QByteArray authorization_code;
};

// What one run of the sign-in chain knows about the player. Each step adds to it.
struct MyLoginParams {
    QString FacebookUserId{};
    QString GoogleUserId{};
    QString IMG{};  // The Facebook id, "G-" and the Google id, or empty.
    qint64 GuestId = 0;
    QString Name{};
    QString ShortName{};
    QString AccessToken{};  // The provider's token; for Apple, the raw nonce.
    LoginProvider Provider = LoginProvider::Guest;
    QString Email{};
    bool IsNew = false;  // The account had no user record.
    QString AuthId{};
    AppleCredential MyAppleIdCredential{};
    bool IsFastLogin = false;  // The account is signed in already.
    QString IMGURL{};
    QString Nonce{};  // The raw nonce of a limited Facebook login.

    bool IsGuest() const { return Provider == LoginProvider::Guest; }
};

}  // namespace koz
