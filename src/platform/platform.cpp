/*
 * Builds the online services over one network, steps them together with the same time, and keeps
 * the database's session token equal to that of the accounts.
 */
#include "platform/platform.h"

namespace koz {

// The parameter is moved from at once, so the other members read `Settings`, which has to be
// declared before them.
Platform::Platform(Network& network, StoredSettings& stored, QRandomGenerator& random,
                   PlatformSettings settings)
    : Settings(std::move(settings)),
      Crashes(Settings.crash_log_file),
      Http(network),
      Accounts(Http, stored, Settings.server),
      Db(network, QUrl(Settings.server), random),
      Rooms(network, QUrl(Settings.server)),
      Chooser(Http, Settings.server),
      Facebook(Chooser, stored),
      Google(Chooser, stored),
      Apple(Chooser),
      Adverts(Stage, Settings.screen),
      FallbackAdverts(Stage) {
    // Passes on the session present at the start; the listener covers later changes.
    ShareSession();
    Accounts.SessionChanged.Listen(&alive_, [this] { ShareSession(); });
}

void Platform::ShareSession() { Db.SetSessionToken(Accounts.SessionToken()); }

void Platform::Step(double dt) {
    Http.Step(dt);
    Accounts.Step(dt);
    Db.Step(dt);
    Rooms.Step(dt);
    Chooser.Step(dt);
    Facebook.Step(dt);
    Google.Step(dt);
    Stage.Step(dt);
    Crashes.Step(dt);
}

}  // namespace koz
