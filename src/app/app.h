#pragma once

#include "core/my_static.h"
#include "engine/engine.h"

namespace koz {

class Network;

struct AppOptions {
    EngineOptions engine{};
    QString device_id{};
    QString crash_log_file{};
    bool autoplay = false;  // Robots also play the local seat of the offline tables.
};

// Everything that one player's process has. Several can run side by side.
class App {
public:
    // Opens the scene "Main". `network` must outlive it.
    App(AppOptions options, Network& network);
    ~App();

    void Step(double dt) { engine_.Step(dt); }

    const AppOptions& Options() const { return options_; }
    Engine& GetEngine() { return engine_; }
    MyStatic& Statics() { return statics_; }

private:
    const AppOptions options_;
    Engine engine_;
    MyStatic statics_;
};

}  // namespace koz
