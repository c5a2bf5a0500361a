/*
 * Builds the lobby and supplies the two steps that it shares with the online tables. A scene first
 * calls `CreateOnlineServer` for the session, then composes its camera, and at the end calls
 * `AddOnlineMenu`, which looks up the session's components and hands them to the menu, the panels
 * and the services.
 */
#include "app/online_scenes.h"

#include "app/app.h"
#include "app/scenes.h"
#include "app/services.h"
#include "lobby/carousel/carousel_gestures.h"
#include "lobby/carousel/carousel_view.h"
#include "lobby/main_menu_online.h"
#include "lobby/social/friends_panel.h"
#include "lobby/social/social.h"
#include "online_table/resend_panel.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "session/session.h"
#include "table/card_properties.h"
#include "table/felt.h"
#include "table/my_progress_menu.h"
#include "table/scene_names.h"

namespace koz {
namespace {

void ComposeLobby(App& app) {
    Engine& engine = app.GetEngine();
    CreateFelt(engine);
    Object& server = CreateOnlineServer(app, std::nullopt);
    Object& camera = engine.Create("Main Camera");
    camera.Add<CardProperties>();
    AddOnlineMenu(app, camera, server);

    Object& script = engine.Create("Script");
    // One carousel with two inputs: the swipe detector beside it and the drag controller on
    // "ScrollArea", which is found by name and so must exist by then.
    auto& carousel = script.Add<MyCaruselView>();
    script.Add<SwipeDetectorMain>(carousel);
    engine.Get("ScrollArea").Add<DragController>(carousel);
}

}  // namespace

Object& CreateOnlineServer(App& app, std::optional<RoomKind> table) {
    Object& server = app.GetEngine().Create("Server");
    server.Add<MyProgressMenu>(app.Statics());
    AddSession(server, table);
    return server;
}

void AddOnlineMenu(App& app, Object& camera, Object& server) {
    // Both components must already be on `server`, since the lookups are dereferenced at once.
    auto& menu =
        camera.Add<MainMenuOnline>(*server.GetComponent<MyServer>(), *server.GetComponent<MyProgressMenu>());
    camera.Add<FriendsPanel>(menu, *menu.Gateway.GetComponent<Social>());
    app.GetEngine().Instantiate("online/ResendDialog.qml").Add<ResendPanel>(menu.Gateway.Coins);
    AddOnlineServices(app, camera, server);
}

void DefineOnlineScenes(App& app) {
    app.GetEngine().DefineScene(scene::Lobby, [&app] { ComposeLobby(app); });
}

}  // namespace koz
