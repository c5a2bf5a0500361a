#pragma once

#include <QJsonObject>

#include "harness/sign_in.h"
#include "platform/platform.h"
#include "services/gateway.h"
#include "support/expect.h"

namespace koz {

// One player and the server, with shorthands for what a person sees and what the database holds.
class ServicesTest : public testing::Test {
protected:
    static constexpr double kCoarseFrame = 0.1;  // For long waits.
    static constexpr auto kAdverts = "config/xm/ads_v11/android/";
    static constexpr auto kVersionRecord = "version/android/version_527";

    void Launch(System system = System::Android) {
        AppOptions options = world.OptionsFor("ayse");
        options.engine.system = system;
        Adopt(world.Start(options));
    }
    void Restart() { Adopt(world.Restart(*player)); }

    MyFireBaseAction& Gateway() const { return GatewayOf(*player); }
    Platform& Device() const { return player->GetApp().GetPlatform(); }

    QJsonValue Read(const QString& path) { return world.Server().Read(path); }
    void Write(const QString& path, const QJsonValue& value) { world.Server().Write(path, value); }
    // The signed-in player's entry in a list, or something below it.
    QString Own(const QString& list, const QString& below = {}) const {
        return list + '/' + Gateway().MAuthKey + (below.isEmpty() ? "" : '/' + below);
    }
    QJsonObject Record() { return Read(Own("userlist")).toObject(); }
    qint64 StoredCoins() { return Record().value("coin").toVariant().toLongLong(); }
    // The one entry of a list whose keys are push keys.
    QJsonObject OnlyEntry(const QString& path) {
        const QJsonObject list = Read(path).toObject();
        EXPECT_EQ(list.size(), 1) << path.toStdString();
        return list.isEmpty() ? QJsonObject() : list.begin()->toObject();
    }

    QString Status() const { return player->Shown("LoginProgress") ? player->Text("StatusText") : QString(); }
    Outcome WaitStatus(const QString& text) const {
        if (player->WaitUntil([&] { return Status() == text; })) return {};
        return {"the modal says \"" + Status() + "\" and not \"" + text + '"'};
    }
    // Waits for the message and closes it.
    Outcome Dismiss(const QString& text) const {
        const Outcome shown = WaitStatus(text);
        return shown ? player->Tap("ClosedButtonProgressBar") : shown;
    }
    bool Clickable(const QString& button) const {
        return player->Shown(button) && player->Find(button)->IsInteractable();
    }

    World world;
    Player* player = nullptr;
    QStringList opened;  // Addresses that the game has had the device open.

private:
    void Adopt(Player& started) {
        player = &started;
        started.GetEngine().UrlOpened.Listen(&Gateway(),
                                             [this](const QUrl& url) { opened << url.toString(); });
    }
};

}  // namespace koz
