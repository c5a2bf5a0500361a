#pragma once

#include <QDateTime>

#include "engine/component.h"
#include "services/account_link.h"
#include "services/coin_ledger.h"
#include "services/error_log.h"
#include "services/menus.h"
#include "services/pictures.h"
#include "services/remote_config.h"
#include "services/user_record.h"
#include "table/table_services.h"

namespace koz {

class AccountClient;
class Database;
class MyProgressMenu;
class Platform;
class RoomClient;
struct MyStatic;

// What Google sign-in keeps between visits to the lobby.
struct GoogleStatics {
    bool ShoowGoogleLogin = true;  // The Google button is offered.
    bool AskGoogleLogin = false;   // Facebook players are asked to link a Google account.
    QString MyGoogleImage;         // The picture's address.
};

// What the rewarded advert's cool-down keeps between visits to the lobby.
struct CoolDownStatics {
    bool TimeOkey = false;      // The cool-down has run out.
    QDateTime NextStartedTime;  // When it ends; invalid while that is unknown.
    int NextMin = 30;
    qint64 BeforeRewardedAdsCoinShow = CoinLedger::kAdvertReward;  // Promised for the next advert.
};

// The game's gateway to its accounts and its database. It lives on the persistent object "MyGoogleAds",
// knows who is signed in, and is made of one member for each duty.
class MyFireBaseAction : public Component, public RoomServiceExit, public TableErrorLog {
public:
    static constexpr int MyVersion = 527;
    static constexpr auto MyDeviceType = "android";
    static constexpr auto AdsVersion = "ads_v11";

    MyFireBaseAction(Object& object, Platform& platform, MyStatic& statics);
    // The engine's one gateway.
    static MyFireBaseAction& Instance(const Engine& engine);

    UserRecord Users{*this};
    CoinLedger Coins{*this};
    ErrorLog Errors{*this};
    RemoteConfig Remote{*this};
    AccountLink Links{*this};
    PictureLoader Pictures{*this};

    // A sign-in sets these; a log-out clears only `InitializeListeners`.
    QString MAuthKey;
    QString ListenerUserKey;
    qint64 LastLoginTime = 0;  // The server's milliseconds.
    bool myisguest = false;
    bool InitializeListeners = false;  // The social listeners are attached.

    bool IsOkDepency = false;  // The clients are ready; every sign-in waits for it.
    QString MyPhotonRegion;
    int XNexttime = 30;  // Minutes between two rewarded adverts.

    // Kept here for the components that live and die with a scene.
    GoogleStatics Google;
    CoolDownStatics CoolDown;
    QString MyFacebookUserId;
    bool is_sending_rewards = false;  // The web service has not confirmed an award yet.

    Wait UntilReady() const {
        return Until([this] { return IsOkDepency; });
    }

    Platform& GetPlatform() const { return platform_; }
    Database& Db() const;
    AccountClient& Auth() const;
    RoomClient& Rooms() const;
    MyStatic& Statics() const { return statics_; }

    // Of the current scene; null when it has none.
    AccountMenu* Menu() const;
    MyProgressMenu* Modal() const;
    bool InLobby() const;
    // Shows a message with the Close button, if the scene has a modal.
    void ShowStatus(const QString& message) const;
    void CloseModal() const;
    // Offers the login buttons again, behind the message if there is one. Only in the lobby.
    void ReturnToLogin(const QString& message = {}) const;

    // A tag for the lines of one trace.
    QString GetMyRandomRange() const;
    // The room's deck, for error reports; empty outside a room.
    QString GetMyRoomCardXTest() const;

    void LeaveRoomService() override;
    void ReportTableError(const QString& key, const QString& text) override;

private:
    void Start() override;

    Platform& platform_;
    MyStatic& statics_;
};

}  // namespace koz
