/*
 * Builds the menu of an online scene and passes calls on to the part that does the work.
 * `Server.Kind` decides at construction whether Lobby or Table exists, and the other stays null
 * for the life of the menu. The forwarding methods test that pointer, so callers need not know the
 * scene: a lobby call at a table does nothing, and a lobby query answers false. The prompt, the
 * coins and the progress messages serve both scenes.
 */
#include "lobby/main_menu_online.h"

#include "core/coin_text.h"
#include "engine/engine.h"
#include "lobby/in_game_menu.h"
#include "lobby/lobby_screen.h"
#include "lobby/social/friends_panel.h"
#include "services/gateway.h"
#include "session/lobby_listener.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {

// Members are initialised in the order of their declaration, so the references into the session
// are ready when LobbyScreen or InGameMenu receives `*this`. Prompt and Coins are built after
// those two. Their constructors may therefore store handlers that use Prompt, as LobbyButtons
// does, but must not call it.
MainMenuOnline::MainMenuOnline(Object& object, MyServer& server, MyProgressMenu& modal)
    : Component(object),
      Server(server),
      Modal(modal),
      Gateway(server.Gateway),
      Rooms(server.Rooms),
      Statics(server.Statics),
      Lobby(server.Kind ? nullptr : std::make_unique<LobbyScreen>(*this)),
      Table(server.Kind ? std::make_unique<InGameMenu>(*this) : nullptr),
      Prompt(*this),
      Coins(*this) {}

// Defined here because deleting through the unique_ptr members needs the full types of LobbyScreen
// and InGameMenu, which the header only declares.
MainMenuOnline::~MainMenuOnline() = default;

// At a table only the table's menu is started. In the lobby a balance of 0 leaves the coin text
// alone, and the login buttons give way to the game types only if the connection still stands.
void MainMenuOnline::Start() {
    if (Table) return Table->Start();
    ScaleUIFromBannerMode();
    if (Statics.Coin != 0) SetMainCoinText(Statics.Coin);
    if (!Rooms.IsConnected()) return;
    // Back from a table.
    Greet(Rooms.LocalPlayer().nickname);
    HideLoginMenu();
    ShowChoiceGameType();
}

void MainMenuOnline::Update() {
    if (!GetEngine().GetInput().BackPressed()) return;
    // The same key opens the table's menu here but asks about closing the game in the lobby.
    if (Table) return Table->ShowMenu();
    Prompt.ExitGame();
}

void MainMenuOnline::DisconnectQuietly() {
    if (!Rooms.IsConnected()) return;
    // Both flags have to be set before Disconnect, so that the listener finds them when it hears
    // of the end. The session may have no such listener, hence the test.
    if (auto* listener = Server.GetComponent<OnlineMainListeners>()) listener->HasError = true;
    Statics.RewardedShowAds = false;  // Or the listener would connect again.
    Rooms.Disconnect();
}

void MainMenuOnline::LoadPhotoFacebook(Object& image, const QString& id, const QString& picture) {
    ShowPicture(Gateway.Pictures.LoadPic(id, picture), image, PictureFallback::Keep);
}

void MainMenuOnline::HideFriendList() { GetComponent<FriendsPanel>()->HideFriendList(); }

bool MainMenuOnline::GetLoginMenuIsActive() const { return Lobby && Lobby->Buttons.GetLoginMenuIsActive(); }

void MainMenuOnline::ShowLoginMenu() {
    if (Lobby) Lobby->Buttons.SetLoginMenuShown(true);
}

void MainMenuOnline::HideLoginMenu() {
    if (Lobby) Lobby->Buttons.SetLoginMenuShown(false);
}

void MainMenuOnline::EnableLoginButton() {
    if (Lobby) Lobby->Buttons.SetLoginButtons(true);
}

void MainMenuOnline::DisableLoginButton() {
    if (Lobby) Lobby->Buttons.SetLoginButtons(false);
}

void MainMenuOnline::ShowChoiceGameType() {
    if (Lobby) Lobby->Buttons.ShowChoiceGameType();
}

void MainMenuOnline::HideChoiceGameType() {
    if (Lobby) Lobby->Buttons.HideChoiceGameType();
}

void MainMenuOnline::SetAllButtonGame(bool interactable) {
    if (Lobby) Lobby->Buttons.SetAllButtonGame(interactable);
}

void MainMenuOnline::Greet(const QString& nickname) {
    if (Lobby) Lobby->Account.Greet(nickname);
}

void MainMenuOnline::ScaleUIFromBannerMode() {
    if (!Lobby) return;
    // Only the objects named here are moved, so a new lobby panel that has to shift with the
    // banner needs its name in this list.
    Lobby->Shift.Raise(Lobby->Root, {"ButtonListLogin", "ChoiceGameType", "RoomListPanel",
                                     "CreateRoomPanelView", "OptionMenu", "InfoMenu", "WorldRankingPanel"});
}

void MainMenuOnline::ShowOptionMenu() {
    if (Lobby) Lobby->Options.ShowOptionMenu();
}

void MainMenuOnline::ClosedSession() {
    if (Lobby) Lobby->Account.ClosedSession();
}

void MainMenuOnline::ShowWarningMessage(const QString& message) {
    if (Lobby) Lobby->Account.ShowWarningMessage(message);
}

void MainMenuOnline::ShowBannedMessage(const QString& message, const QString& remaining) {
    if (Lobby) Lobby->Account.ShowBannedMessage(message, remaining);
}

void MainMenuOnline::ShowRoomList() {
    if (Lobby) Lobby->Browser.ShowRoomList();
}

bool MainMenuOnline::IsRoomListShown() const { return Lobby && Lobby->Browser.IsShown(); }

void MainMenuOnline::UnlockRoomList() {
    if (Lobby) Lobby->Browser.SetLocked(false);
}

void MainMenuOnline::UnlockCreateForm() {
    if (Lobby) Lobby->Form.SetLocked(false);
}

void MainMenuOnline::HideRoomPanels() {
    if (!Lobby) return;
    Lobby->Browser.HideRoomListPanel(true);
    Lobby->Form.HideCreateRoomView();
}

void MainMenuOnline::ResultWorldRanking(const RankingRow& row) {
    if (Lobby) Lobby->Ranking.ResultWorldRanking(row);
}

void MainMenuOnline::ShowReconnectDialog(int elapsed_seconds, int limit_seconds) {
    // The caller counts up and the dialog counts down: 12 seconds gone of 60 are passed on as 48.
    if (Table) Table->ShowReconnectDialog(limit_seconds - elapsed_seconds);
}

void MainMenuOnline::HideReconnectText() {
    if (Table) Table->HideReconnectText();
}

// `Server.Coins` is the session's Charges, not this menu's own `Coins`, which is the display.
void MainMenuOnline::SetUserCoin(qint64 delta) { Server.Coins.SetUserCoinDown(delta); }

void MainMenuOnline::SendRewardedPoint() {
    // Taken from the field that RewardedOffer names in its text, so the offer and this message
    // agree as long as the field has not changed in between.
    const auto reward = static_cast<float>(Gateway.CoolDown.BeforeRewardedAdsCoinShow);
    Modal.StartBar(MyProgressMenu::kFullBar, 2, AbbreviateNumber(reward) + "Pt Kazandınız",
                   BarTag::AddRewarded, BarEnd::ClearAndClose);
    Gateway.Coins.AdsWithCoin();
}

void MainMenuOnline::ShowRewardedForceUnity() {
    Modal.ErrorMessage("Reklam Yüklenemedi Daha Sonra Deneyiniz.");
}

}  // namespace koz
