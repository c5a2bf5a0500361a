/*
 * Small helpers that show the progress, buttons, name and picture of a sign-in on whatever lobby
 * objects exist at that moment.
 */
#include "services/sign_in/login_screen.h"

#include "engine/engine.h"
#include "engine/markup.h"
#include "platform/platform.h"
#include "services/gateway.h"

namespace koz {

void ShowProgress(const MyFireBaseAction& gateway, const Progress& progress) {
    MyProgressMenu* modal = gateway.Modal();
    if (!modal) return;
    // `nullopt` stands for "no new text"; a null pointer turned into a `QString` would be an empty
    // text instead.
    const auto text = progress.text ? std::optional<QString>(progress.text) : std::nullopt;
    modal->StartBar(progress.width, progress.seconds, text, progress.tag);
}

void HoldLoginButtons(const MyFireBaseAction& gateway) {
    AccountMenu* menu = gateway.Menu();
    if (!menu) return;
    menu->ShowLoginMenu();
    menu->DisableLoginButton();
}

void ShowWelcome(const MyFireBaseAction& gateway, const QString& name) {
    if (Object* text = gateway.GetEngine().FindAny("LoginWellcomeText")) text->SetText(Literal(name));
}

void LoadUserPhoto(const Component& owner, const MyFireBaseAction& gateway, const QString& address) {
    if (address.isEmpty()) return;
    gateway.GetPlatform().Http.GetImage(address).Then(&owner, [&owner](const Result<QImage>& picture) {
        // Searched for when the picture arrives, not before, as the scene may have changed during
        // the download.
        Object* photo = owner.GetEngine().FindAny("UserPhoto");
        if (photo && picture.Ok()) photo->SetSprite(Sprite(picture.value));
    });
}

}  // namespace koz
