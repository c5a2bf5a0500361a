#pragma once

#include <memory>

#include "engine/component.h"
#include "lobby/coin_display.h"
#include "lobby/leave_prompt.h"
#include "online_table/online_menu.h"
#include "services/menus.h"
#include "session/session_menu.h"

namespace koz {

class InGameMenu;
class MyFireBaseAction;
class MyProgressMenu;
class MyServer;
class RoomClient;
struct LobbyScreen;
struct MyStatic;

// The menu of an online scene, on its "Main Camera". It brings its own QML, is made of one member for each
// duty, and passes on to them what the services, the session and the table ask of it.
class MainMenuOnline : public Component,
                       public AccountMenu,
                       public CoinMenu,
                       public SessionMenu,
                       public OnlineTableMenu {
public:
    // The session decides whether this is the lobby or a table.
    MainMenuOnline(Object& object, MyServer& server, MyProgressMenu& modal);
    ~MainMenuOnline() override;

    MyServer& Server;
    MyProgressMenu& Modal;
    MyFireBaseAction& Gateway;
    RoomClient& Rooms;
    MyStatic& Statics;

    // A scene has one of these two.
    const std::unique_ptr<LobbyScreen> Lobby;
    const std::unique_ptr<InGameMenu> Table;
    LeavePrompt Prompt;
    CoinDisplay Coins;

    // Ends the connection to the room service without the message about a lost one.
    void DisconnectQuietly();
    // Fetches a player's picture into a row of a list.
    void LoadPhotoFacebook(Object& image, const QString& id, const QString& picture);

    // ---- These do nothing at a table. ----

    bool GetLoginMenuIsActive() const override;
    void ShowLoginMenu() override;
    void HideLoginMenu() override;
    void EnableLoginButton() override;
    void DisableLoginButton() override;
    void ShowChoiceGameType() override;
    void HideChoiceGameType() override;
    void EnableAllButton() override { SetAllButtonGame(true); }
    void DisableIhaleButton() override { SetAllButtonGame(false); }
    void SetAllButtonGame(bool interactable) override;
    void Greet(const QString& nickname) override;
    void ScaleUIFromBannerMode() override;

    void ShowOptionMenu() override;
    void ClosedSession() override;
    void ShowWarningMessage(const QString& message) override;
    void ShowBannedMessage(const QString& message, const QString& remaining) override;

    void ShowRoomList() override;
    bool IsRoomListShown() const override;
    void UnlockRoomList() override;
    void UnlockCreateForm() override;
    void HideRoomPanels() override;
    void ResultWorldRanking(const RankingRow& row) override;

    // ---- These do nothing in the lobby. ----

    void ShowReconnectDialog(int elapsed_seconds, int limit_seconds) override;
    void HideReconnectText() override;

    // ---- Everywhere ----

    void HardAutoLeaveRoom() override { Prompt.HardAutoLeaveRoom(); }
    void HideFriendList() override;

    void SetMainCoinText(qint64 balance) override { Coins.SetMainCoinText(balance); }
    void SetUserCoin(qint64 delta) override;
    void ShowWinnerCoinPanel(qint64 amount) override { Coins.ShowWinnerCoinPanel(amount); }
    void AnnounceCoins(const QString& text) override { Coins.Announce(text); }
    void SendRewardedPoint() override;
    void ShowRewardedForceUnity() override;

private:
    void Start() override;
    void Update() override;
};

}  // namespace koz
