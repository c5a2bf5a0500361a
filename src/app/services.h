#pragma once

namespace koz {

class App;
class Object;

// Creates the persistent object "MyGoogleAds" with the gateway, the advert controller and the banner strip.
Object& CreatePersistentServices(App& app);

// Adds the web-service client to an online scene, and to the lobby also sign-in, the rewarded advert's
// cool-down and the forced-update screen. Call it last: a sign-in may start at once, and needs the scene's
// menu and modal to have started.
void AddOnlineServices(App& app, Object& camera, Object& server);

}  // namespace koz
