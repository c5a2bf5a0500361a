#pragma once

#include <QObject>
#include <QString>

#include "platform/account_client.h"
#include "platform/adverts.h"
#include "platform/crash_log.h"
#include "platform/database.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/room_client.h"
#include "platform/sign_in_providers.h"
#include "platform/test_accounts.h"

namespace koz {

class Network;
class StoredSettings;

struct PlatformSettings {
    // The server's web address without a trailing slash. Its sockets, its web service and the picture and
    // people lookups are all found under it.
    QString server{};
    QString crash_log_file{};  // Empty keeps the crash log in memory.
    Device device{};
    Screen screen{};  // Banners are sized for it.
};

// Everything outside the game that one player's game talks to.
class Platform {
public:
    // `network`, `stored` and `random` must outlive it.
    Platform(Network& network, StoredSettings& stored, QRandomGenerator& random, PlatformSettings settings);

    // Delivers every answer and event that is due. Called once a frame, before the game's own step.
    void Step(double dt);

    const PlatformSettings Settings;
    CrashLog Crashes;
    HttpClient Http;
    AccountClient Accounts;
    Database Db;
    RoomClient Rooms;
    TestAccountChooser Chooser;
    FacebookLogin Facebook;
    GoogleLogin Google;
    AppleLogin Apple;
    AdvertStage Stage;
    AdNetwork Adverts;
    FallbackAdNetwork FallbackAdverts;

private:
    void ShareSession();

    QObject alive_;
};

}  // namespace koz
