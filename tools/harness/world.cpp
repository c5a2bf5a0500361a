/*
 * Advances one server and all phones together on simulated time. A player's waits call
 * `World::Step`, which moves the server first and then each phone, so that a phone polls at the
 * server's new time. Every start draws its seeds from the world's seed and a running number, so
 * the same sequence of starts gets the same seeds.
 */
#include "harness/world.h"

#include <QElapsedTimer>

namespace koz {

// Members are destroyed in reverse order of declaration, so the app goes before the network that
// it was given by reference.
Player::Player(World& world, std::unique_ptr<LoopbackNetwork> network, std::unique_ptr<App> app)
    : Driver(app->GetEngine(), [&world](double dt) { world.Step(dt); }),
      network_(std::move(network)),
      app_(std::move(app)) {}

bool Player::WaitScene(const QString& name, double timeout) {
    return WaitUntil([&] { return Scene() == name; }, timeout);
}

void Player::Step(double dt) {
    gathered_ += dt;
    // With a `FrameTime` of 0.1 and steps of 0.05, the game steps every second time, by 0.1.
    if (gathered_ + kTimeSlack < FrameTime) return;
    QElapsedTimer clock;
    clock.start();
    app_->Step(std::exchange(gathered_, 0));
    SlowestStepMs = std::max(SlowestStepMs, clock.nsecsElapsed() / 1e6);
}

World::World(quint32 seed, server::Config config) : seed_(seed), server_(std::move(config)) {}

AppOptions World::OptionsFor(const QString& name) const {
    const QString device_id = "device-" + name.toUtf8().toHex();
    return {.engine = {.settings_path = devices_.filePath(device_id)}, .device_id = device_id};
}

Player& World::Start(AppOptions options) {
    const quint32 seeds[] = {seed_, ++starts_};
    QRandomGenerator random(seeds);
    options.engine.seed = random();
    options.engine.start_time = QDateTime::fromMSecsSinceEpoch(server_.Now(), Qt::UTC);
    auto network = std::make_unique<LoopbackNetwork>(server_, random());
    auto app = std::make_unique<App>(std::move(options), *network);
    return players_.emplace_back(*this, std::move(network), std::move(app));
}

void World::Stop(Player& player) {
    players_.remove_if([&](const Player& other) { return &other == &player; });
}

Player& World::Restart(Player& player) {
    // Copied first, as `Stop` destroys the player. The same settings path lets the new process
    // find the stored settings.
    const AppOptions options = player.GetApp().Options();
    Stop(player);
    return Start(options);
}

void World::Step(double dt) {
    server_.Step(dt);
    for (Player& player : players_) player.Step(dt);
}

}  // namespace koz
