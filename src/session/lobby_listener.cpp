#include "session/lobby_listener.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/adverts/cool_down.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/my_progress_menu.h"

namespace koz {
namespace {

constexpr double kConnectedBarSeconds = 0.1;
constexpr double kConnectedModalSeconds = 0.4;
constexpr double kReconnectBarSeconds = 3;

QString LossText(DisconnectCause cause, bool looked_for_a_room) {
    if (cause == DisconnectCause::ServerFull) {
        return "Tüm odalar doldu! Lütfen geliştiriciyle temasa geçin en kısa sürede düzenlenir.";
    }
    return looked_for_a_room ? "Bağlantınız Koptu Tekrar Giriş Yapınız!" : "Sunucuyla Bağlantınız Kesildi!";
}

}  // namespace

void OnlineMainListeners::Awake() {
    RoomClient& rooms = server_.Rooms;
    rooms.Connected.Listen(this, [this] { OnConnected(); });
    rooms.ReadyForMatchmaking.Listen(this, [this] { OnReadyForMatchmaking(); });
    rooms.Disconnected.Listen(this, [this](DisconnectCause cause) { OnDisconnected(cause); });
}

void OnlineMainListeners::OnConnected() {
    SessionMenu& menu = *server_.Menu;
    const QString& nickname = server_.Me().nickname;
    menu.Greet(server_.Gateway.GetPlatform().Facebook.IsLoggedIn() ? ShortName(nickname) : nickname);
    if (!menu.IsRoomListShown()) {
        server_.Modal->StartBar(MyProgressMenu::kFullBar, kConnectedBarSeconds, std::nullopt, BarTag::Idle);
        // What the player has started since, or a failure, keeps the modal.
        Invoke(kConnectedModalSeconds, [this] {
            if (server_.Modal->BarStatus == BarTag::Idle) server_.Modal->HideMenu();
        });
        menu.HideLoginMenu();
        menu.ShowChoiceGameType();
        menu.EnableAllButton();
    }
    if (auto* cool_down = GetEngine().FindComponent<CheckAdsTimer>()) cool_down->Ready(false);
    server_.Gateway.MyPhotonRegion = server_.Rooms.Region();
}

void OnlineMainListeners::OnReadyForMatchmaking() {
    SessionMenu& menu = *server_.Menu;
    if (menu.GetLoginMenuIsActive()) {
        menu.HideLoginMenu();
        menu.ShowChoiceGameType();
        server_.Modal->HideMenu();
    }
    server_.Coins.SetUserCoinDown(0);
    if (!menu.IsRoomListShown()) menu.EnableAllButton();
}

void OnlineMainListeners::OnDisconnected(DisconnectCause cause) {
    CrashLog& crashes = server_.Gateway.GetPlatform().Crashes;
    if (std::exchange(HasError, false)) return;
    if (std::exchange(server_.Statics.RewardedShowAds, false)) {
        ReconnectAfterAdvert();
    } else {
        server_.Menu->HideRoomPanels();
        server_.ShowLoginState(LossText(cause, server_.Listener.has_value()));
        crashes.Breadcrumb("U1");
    }
    crashes.Breadcrumb("UX");
    crashes.Breadcrumb("UR");
}

// A phone suspends the game behind an advert, so this loss is no news to the player.
void OnlineMainListeners::ReconnectAfterAdvert() {
    server_.Modal->ClearBar();
    server_.Modal->StartBar(MyProgressMenu::kFullBar, kReconnectBarSeconds, "Tekrar Bağlanıyor", BarTag::Idle,
                            BarEnd::Hide);
    if (!server_.Rooms.Reconnect()) server_.ShowLoginState("Lütfen tekrar giriş yapın!");
}

}  // namespace koz
