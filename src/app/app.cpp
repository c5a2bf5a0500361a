/*
 * Builds one player's game and advances it. The constructor makes the engine and the platform,
 * creates the persistent objects, defines the scenes and opens "Main"; after that the owner calls
 * `Step` for each frame.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "app/services.h"
#include "core/coin_text.h"
#include "platform/platform.h"
#include "platform/platform_overlay.h"
#include "session/session.h"

namespace koz {
namespace {

PlatformSettings PlatformSettingsOf(const AppOptions& options, Engine& engine) {
    Device device = ThisDevice(engine.Settings());
    if (!options.device_id.isEmpty()) device.id = options.device_id;
    // Trailing slashes go, however many there are, so that a path can be appended with its own:
    // "host//" becomes "host".
    QString server = engine.GetConfig().Text("server/url");
    while (server.endsWith('/')) server.chop(1);
    return {server, options.crash_log_file, device, engine.GetScreen()};
}

}  // namespace

// The initialisers rely on the order of the members in the class: the options are stored first,
// the engine is built from them, and the platform from both.
App::App(AppOptions options, Network& network)
    : options_(std::move(options)),
      engine_(options_.engine),
      platform_(std::make_unique<Platform>(network, engine_.Settings(), engine_.Random(),
                                           PlatformSettingsOf(options_, engine_))) {
    // First, so that the banner lies in front of its strip.
    AddRoomSceneFollower(CreatePersistentServices(*this));
    const auto& overlay = engine_.CreatePersistent("PlatformOverlay").Add<PlatformOverlay>(*platform_);
    engine_.FrameBegan.Listen(&overlay, [this](double dt) { platform_->Step(dt); });
    Statics().GoogleApiKey = engine_.GetConfig().Text("accounts/people_api_key");
    DefineMenuScene(*this);
    DefineOfflineScenes(*this);
    DefineOnlineScenes(*this);
    DefineConsoleScene(*this);
    DefineOnlineTableScenes(*this);
    engine_.GetStage().SetNumberLocale(CoinLocale());
    engine_.LoadScene("Main");
    engine_.Step(0);
}

// Members are destroyed only after this body, so the components go while the platform and the
// statics that they were given still exist.
App::~App() { engine_.DestroyAll(); }

void App::Step(double dt) {
    try {
        engine_.Step(dt);
    } catch (const std::exception& error) {
        platform_->Crashes.RecordException(error.what());
        throw;
    }
}

}  // namespace koz
