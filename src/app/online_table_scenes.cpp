/*
 * Defines two online scenes for each variant, one for custom rooms and one for the others.
 * Composing one starts with the server object and the shared table, goes on with the online panels
 * and the components that use them, and ends with the online menu. Objects are looked up by name
 * along the way, so the order of the steps matters.
 */
#include "app/app.h"
#include "app/online_scenes.h"
#include "app/scenes.h"
#include "app/table_scene.h"
#include "online_table/countdowns.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "services/gateway.h"
#include "session/my_server.h"
#include "table/corner_icons.h"
#include "table/debug/debug_tools.h"
#include "table/game_init.h"
#include "table/hand_layout.h"
#include "table/screen_fit.h"

namespace koz {
namespace {

constexpr double kExchangeStep = 0.4;

// Needs the table's own QML, whose seats count from 1: a room with four seats gets its extras on
// "Seat1" to "Seat4".
void InstantiatePanels(Engine& engine, RoomKind kind) {
    for (int number = 1; number <= kind.Seats(); ++number)
        engine.Instantiate("online/SeatExtras.qml", &engine.Get("Seat" + QString::number(number)));
    engine.Instantiate("online/WaitingPanels.qml", &engine.Get("TableHud"), {{"invites", kind.custom}});
    engine.Instantiate("online/BoardTimer.qml", &engine.Get("ScoreBoard"));
    engine.Instantiate("online/TablePanels.qml", nullptr,
                       {{"cameraHalfHeight", engine.GetScreen().half_height}});
    engine.Get("UserInfoContent").Add<UserInfoResizer>();
}

void ComposeOnlineTable(App& app, RoomKind kind) {
    Engine& engine = app.GetEngine();
    Object& server = CreateOnlineServer(app, kind);
    MyServer& session = *server.GetComponent<MyServer>();
    Object& camera = ComposeTable(engine, kind.variant, /*online=*/true);
    InstantiatePanels(engine, kind);

    // `ComposeTable` has already put the hand layout on the camera. Here its two exchange values
    // are replaced, with -0.4 and 0.4.
    GetUserCard& hands = *camera.GetComponent<GetUserCard>();
    hands.ExchangeLeft = -kExchangeStep;
    hands.ExchangeStep = kExchangeStep;

    // Comes before the texts, the panels and the countdowns, which take this controller or its
    // seats.
    auto& table = camera.Add<GameControllerOnline>(app.Statics(), kind.variant);
    camera.Add<InRoomRoundTimer>();
    camera.Add<TextManagerOnline>(table.Seats, session);
    camera.Add<UIManagerOnline>(table, session);
    camera.Add<GameInit>(/*online=*/true);
    engine.Get("IsReadyButton").Add<CountdownTimerButton>(table);
    engine.Get("BoardTimerText").Add<MyBoardTimer>(table);
    AddCornerIcons(camera, app.Statics());
    AddDebugTools(camera);
    // The camera already has the `CardProperties` that the menu needs, from `ComposeTable`.
    AddOnlineMenu(app, camera, server);
}

}  // namespace

void DefineOnlineTableScenes(App& app) {
    for (const VariantInfo& info : kVariants) {
        for (const bool custom : {false, true}) {
            // Captured by value below, because this local ends with the loop's turn, long before
            // the scene is loaded.
            const RoomKind kind{info.variant, custom};
            app.GetEngine().DefineScene(kind.Scene(), [&app, kind] { ComposeOnlineTable(app, kind); });
        }
    }
}

}  // namespace koz
