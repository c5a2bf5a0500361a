// The game as `koz` starts it, with fingers of its own. It signs in as a guest, opens a custom room of
// Gömmeli (the profile "host") or joins one, plays the match in real time and prints how it went.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <iostream>

#include "app/app.h"
#include "app/launch.h"
#include "driver/headless.h"
#include "harness/seat_player.h"
#include "services/gateway.h"
#include "table/game_context.h"
#include "table/scene_names.h"

namespace koz {
namespace {

constexpr double kLongestMatch = 480;
constexpr double kSettleSeconds = 1;

void Require(const Outcome& outcome) {
    if (!outcome) throw std::runtime_error(outcome.error.toStdString());
}

void TapWhenOffered(Driver& driver, const QString& name) {
    if (!driver.WaitUntil([&] { return bool(driver.Tap(name)); }, 60)) Require(driver.Tap(name));
}

void EnterRoom(Driver& driver, bool host) {
    TapWhenOffered(driver, "OnlineButton");
    TapWhenOffered(driver, "GuestLoginButton");
    for (int page = 0; page < 2; ++page) {
        TapWhenOffered(driver, "ButtonRight");
        driver.Wait(kSettleSeconds);
    }
    TapWhenOffered(driver, host ? "GommeliCreateRoomButton" : "GommeliRoomListButton");
    TapWhenOffered(driver, host ? "CreateRoomProccButton" : "RoomSlot/PlayRoomButton");
    const QString table = scene::OnlineTable(Variant::ThreeSeats, true);
    if (!driver.WaitUntil([&] { return driver.GetEngine().SceneName() == table; }))
        Require({"no table opened"});
    std::cout << "seated" << std::endl;
}

void PlayMatch(Driver& driver) {
    SeatPlayer hands(driver);
    const auto over = [&] {
        driver.Tap("IsReadyButton");
        hands.Act();  // A tap that comes a moment early is simply made again.
        return driver.Shown("WinnerPanel");
    };
    if (!driver.WaitUntil(over, kLongestMatch)) Require({"the match did not end"});
}

int Run(App& app, bool host) {
    QElapsedTimer clock;
    clock.start();
    qint64 stepped_ns = 0;
    Driver driver(app.GetEngine(), [&](double dt) {
        QThread::usleep(dt * 1e6);
        QCoreApplication::processEvents();
        const qint64 now_ns = clock.nsecsElapsed();
        app.Step((now_ns - std::exchange(stepped_ns, now_ns)) / 1e9);
    });
    EnterRoom(driver, host);
    PlayMatch(driver);

    MyFireBaseAction& gateway = MyFireBaseAction::Instance(app.GetEngine());
    std::cout << "finished " << gateway.MAuthKey.toStdString() << std::endl;
    driver.Wait(3 * kSettleSeconds);  // For the award to be booked.
    return 0;
}

}  // namespace
}  // namespace koz

int main(int argc, char** argv) try {
    koz::UseNoDisplay();
    const bool host = std::count(argv, argv + argc, std::string("host")) > 0;
    return koz::Launch(argc, argv, [host](koz::App& app) { return koz::Run(app, host); });
} catch (const std::exception& error) {
    std::cout << error.what() << std::endl;
    return 1;
}
