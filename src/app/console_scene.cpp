/*
 * Defines the console scene: a felt, and a camera on which `ServerToFirebase` works with the
 * status board.
 */
#include "app/app.h"
#include "app/scenes.h"
#include "console/ranking.h"
#include "console/server_to_firebase.h"
#include "console/status_board.h"
#include "services/gateway.h"
#include "table/felt.h"
#include "table/scene_names.h"

namespace koz {

void DefineConsoleScene(App& app) {
    Engine& engine = app.GetEngine();
    // The walk is made once, when the scene is defined, and the lambda shares it, so that a reload
    // goes on with the same one.
    engine.DefineScene(scene::Console, [&engine, walk = std::make_shared<RankingWalk>()] {
        CreateFelt(engine);
        Object& camera = engine.Create("Main Camera");
        camera.Add<ServerToFirebase>(MyFireBaseAction::Instance(engine), camera.Add<StatusBoard>(), *walk);
    });
}

}  // namespace koz
