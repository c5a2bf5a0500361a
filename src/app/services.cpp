/*
 * Attaches the services to the game's objects. The gateway, the adverts and the social part sit on
 * one persistent object, which must exist before an online scene is composed, as
 * `AddOnlineServices` finds the gateway through `Instance`. The rest is added to the camera and
 * the server object of each online scene.
 */
#include "app/services.h"

#include "app/app.h"
#include "lobby/social/social.h"
#include "platform/platform.h"
#include "services/adverts/cool_down.h"
#include "services/adverts/fallback_adverts.h"
#include "services/adverts/google_ads.h"
#include "services/gateway.h"
#include "services/older/force_update_online.h"
#include "services/older/older_sign_in.h"
#include "services/older/web_coins.h"
#include "services/sign_in/facebook_sign_in.h"
#include "services/sign_in/google_sign_in.h"
#include "services/sign_in/sign_in_chain.h"
#include "services/web/force_update.h"
#include "services/web/web_socket.h"

namespace koz {

Object& CreatePersistentServices(App& app) {
    Object& object = app.GetEngine().CreatePersistent("MyGoogleAds");
    // Added first, because the advert controller and the social part take it.
    auto& gateway = object.Add<MyFireBaseAction>(app.GetPlatform(), app.Statics());
    auto& fallback = object.Add<AdsInitializer>(app.GetPlatform().FallbackAdverts);
    object.Add<MyGoogleAds>(gateway, fallback);
    object.Add<Social>(gateway);
    return object;
}

void AddOnlineServices(App& app, Object& camera, Object& server) {
    MyFireBaseAction& gateway = MyFireBaseAction::Instance(app.GetEngine());
    camera.Add<MyWebSocket>(gateway);
    camera.Add<WebCoinRequests>(gateway);
    // The gateway itself tells the lobby from a table, so callers pass no flag. A table stops here
    // with the two web clients.
    if (!gateway.InLobby()) return;

    camera.Add<CheckAdsTimer>(gateway, *gateway.GetComponent<MyGoogleAds>());
    camera.Add<ForceUpdate>(gateway);
    server.Add<SignInChain>(gateway);
    server.Add<MyFacebookLogin>(gateway);
    server.Add<MyGoogleSignIn>(gateway);
    // The inner `Add` is an argument and so runs first: the older sign-in is on the server before
    // the component that takes it.
    server.Add<ForceUpdateOnline>(gateway, server.Add<OlderSignIn>(gateway));
}

}  // namespace koz
