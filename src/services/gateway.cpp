/*
 * Ties the services to the clients of the platform and to whatever menus the current scene has.
 * `Start` opens the way for sign-ins and attaches the listeners that last as long as the gateway.
 * The scene's menus are looked up at each call and not stored, because they come and go with it.
 */
#include "services/gateway.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/db_paths.h"
#include "table/my_progress_menu.h"
#include "table/scene_names.h"

namespace koz {

MyFireBaseAction::MyFireBaseAction(Object& object, Platform& platform, MyStatic& statics)
    : Component(object), platform_(platform), statics_(statics) {}

MyFireBaseAction& MyFireBaseAction::Instance(const Engine& engine) {
    auto* gateway = engine.FindComponent<MyFireBaseAction>();
    // `qFatal` ends the program, so callers get a valid reference or do not go on.
    if (!gateway) qFatal("The persistent services have not been created");
    return *gateway;
}

void MyFireBaseAction::Start() {
    // Ends the wait of everything that awaits `UntilReady`.
    IsOkDepency = true;
    Db().Reference(db::kVariables).OnChildChanged(this, [this](const Snapshot& variable) {
        Remote.ConfigurationVariableChange(variable);
    });
    // Presence has to be written anew after each reconnection.
    Db().Reconnected.Listen(this, [this] { Users.RenewPresence(); });
    Remote.WhoAds();
}

Database& MyFireBaseAction::Db() const { return platform_.Db; }

AccountClient& MyFireBaseAction::Auth() const { return platform_.Accounts; }

RoomClient& MyFireBaseAction::Rooms() const { return platform_.Rooms; }

AccountMenu* MyFireBaseAction::Menu() const { return GetEngine().FindComponent<AccountMenu>(); }

MyProgressMenu* MyFireBaseAction::Modal() const { return GetEngine().FindComponent<MyProgressMenu>(); }

bool MyFireBaseAction::InLobby() const { return GetEngine().SceneName() == scene::Lobby; }

void MyFireBaseAction::ShowStatus(const QString& message) const {
    if (MyProgressMenu* modal = Modal()) modal->ErrorMessage(message);
}

void MyFireBaseAction::CloseModal() const {
    MyProgressMenu* modal = Modal();
    if (!modal) return;
    // The bar is cleared before the menu is hidden.
    modal->ClearBar();
    modal->HideMenu();
}

void MyFireBaseAction::ReturnToLogin(const QString& message) const {
    // An answer that arrives after the player has left the lobby changes nothing on screen.
    if (!InLobby()) return;
    CloseModal();  // A bar has no button, so it would lock the player out.
    if (!message.isEmpty()) ShowStatus(message);
    if (AccountMenu* menu = Menu()) {
        menu->ShowLoginMenu();
        menu->HideChoiceGameType();
        menu->EnableLoginButton();
    }
}

QString MyFireBaseAction::GetMyRandomRange() const {
    constexpr int kTags = 9'999'999;
    // The upper bound is excluded, so tags run from 0 to 9999998, without leading zeros.
    return QString::number(GetEngine().Random().bounded(kTags));
}

QString MyFireBaseAction::GetMyRoomCardXTest() const {
    constexpr auto kDeckKey = "C";
    return Rooms().InRoom() ? Rooms().CurrentRoom().properties.value(kDeckKey).toString() : QString();
}

void MyFireBaseAction::LeaveRoomService() {
    // Leaves an already closed connection alone, so repeated calls do no more work.
    if (Rooms().State() != RoomState::Disconnected) Rooms().Disconnect();
}

void MyFireBaseAction::ReportTableError(const QString& key, const QString& text) {
    Errors.SetErrorMessagesCustom(text, key);
}

}  // namespace koz
