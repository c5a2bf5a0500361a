#pragma once

#include <QTemporaryDir>
#include <list>

#include "app/app.h"
#include "driver/driver.h"
#include "loopback/loopback_network.h"

namespace koz {

class World;

// One person's phone: the whole game, its way to the server, and a `Driver`'s fingers.
class Player : public Driver {
public:
    Player(World& world, std::unique_ptr<LoopbackNetwork> network, std::unique_ptr<App> app);

    App& GetApp() const { return *app_; }
    LoopbackNetwork& GetNetwork() const { return *network_; }
    MyStatic& Statics() const { return app_->Statics(); }
    StoredSettings& Settings() const { return GetEngine().Settings(); }
    const QString& Scene() const { return GetEngine().SceneName(); }
    bool WaitScene(const QString& name, double timeout = 30);

    template <class T>
    T* Component() const {
        return GetEngine().FindComponent<T>();
    }

    // A slow phone: its game steps only when this much time has gathered.
    double FrameTime = 0;
    // The longest that one of its game's steps has taken on the wall clock, for koz-bench.
    double SlowestStepMs = 0;

private:
    friend class World;
    void Step(double dt);

    std::unique_ptr<LoopbackNetwork> network_;
    std::unique_ptr<App> app_;
    double gathered_ = 0;
};

// Players and the real server logic in one process, on simulated time and repeatable from a seed.
// Any player's wait or tap advances them all.
class World {
public:
    explicit World(quint32 seed = 1, server::Config config = LoopbackServer::DefaultConfig());

    // The options that `Start` uses unless it is given others. The name stands for the device.
    AppOptions OptionsFor(const QString& name) const;
    // Starts the game at the scene "Main". A name used before finds its stored settings again.
    Player& Start(const QString& name) { return Start(OptionsFor(name)); }
    Player& Start(AppOptions options);
    // Ends the player's process.
    void Stop(Player& player);
    Player& Restart(Player& player);

    void Step(double dt);
    LoopbackServer& Server() { return server_; }

private:
    const quint32 seed_;
    QTemporaryDir devices_;
    LoopbackServer server_;
    std::list<Player> players_;
    quint32 starts_ = 0;
};

}  // namespace koz
