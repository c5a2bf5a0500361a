#pragma once

#include "core/my_static.h"
#include "engine/engine.h"

namespace koz {

class Network;
class Platform;

struct AppOptions {
    EngineOptions engine{};
    QString device_id{};  // Empty: this machine's own.
    QString crash_log_file{};
    bool autoplay = false;  // Robots also play the local seat of the offline tables.
};

// Everything that one player's process has. Several can run side by side.
class App {
public:
    // Opens the scene "Main". `network` must outlive it.
    App(AppOptions options, Network& network);
    ~App();

    // An exception that nothing in the game catches is recorded in the crash log and thrown on.
    void Step(double dt);

    const AppOptions& Options() const { return options_; }
    Engine& GetEngine() { return engine_; }
    Platform& GetPlatform() { return *platform_; }
    MyStatic& Statics() { return statics_; }

private:
    const AppOptions options_;
    Engine engine_;
    std::unique_ptr<Platform> platform_;
    MyStatic statics_;
};

}  // namespace koz
