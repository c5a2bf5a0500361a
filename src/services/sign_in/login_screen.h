#pragma once

#include <QString>

#include "table/my_progress_menu.h"

// What the sign-in paths show in the lobby. A scene without the object or component in question is left
// alone.
namespace koz {

class MyFireBaseAction;

namespace login_text {
constexpr auto kFailed = "Giriş başarısız tekrar deneyiniz";
constexpr auto kVersionUnread = "Versiyon doğrulanamadı! Lütfen internet bağlantınızı kontrol ediniz";
}  // namespace login_text

// One stretch of the modal's bar.
struct Progress {
    double width;
    double seconds;
    const char* text;  // Null keeps the last one.
    BarTag tag = BarTag::Login;
};

namespace login_progress {
constexpr Progress kChecking{30, 4, "Kontrol Ediliyor"};
constexpr Progress kLoadingUser{120, 4, "Kullanıcı Bilgileri Yükleniyor"};
constexpr Progress kFindingGuest{150, 4, kLoadingUser.text};
constexpr Progress kConnecting{190, 4, "Bağlantı Kuruluyor"};
}  // namespace login_progress

void ShowProgress(const MyFireBaseAction& gateway, const Progress& progress);
// Shows the login buttons, and keeps them from starting a second sign-in.
void HoldLoginButtons(const MyFireBaseAction& gateway);
void ShowWelcome(const MyFireBaseAction& gateway, const QString& name);
// Downloads the player's picture into "UserPhoto". A failure leaves the old one.
void LoadUserPhoto(const Component& owner, const MyFireBaseAction& gateway, const QString& address);

}  // namespace koz
