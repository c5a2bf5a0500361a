/*
 * Defines an offline scene for each variant. Its function builds the shared table first, then adds
 * the seat texts, the controller and the remaining components to the camera that it gets back.
 */
#include "app/app.h"
#include "app/scenes.h"
#include "app/table_scene.h"
#include "table/corner_icons.h"
#include "table/debug/debug_tools.h"
#include "table/game_controller.h"
#include "table/game_init.h"
#include "table/menu/table_menu.h"
#include "table/scene_names.h"
#include "table/text_manager.h"

namespace koz {
namespace {

void ComposeOfflineTable(App& app, const VariantInfo& info) {
    Object& camera = ComposeTable(app.GetEngine(), info.variant);
    camera.Add<TextManager>(info.seats);
    camera.Add<GameController>(app.Statics(), info.variant, app.Options().autoplay);
    camera.Add<GameInit>(/*online=*/false);
    camera.Add<TableMenu>();
    AddCornerIcons(camera, app.Statics());
    AddDebugTools(camera);
}

}  // namespace

void DefineOfflineScenes(App& app) {
    // The lambda keeps a reference to `info`, so the loop must bind to the entry in `kVariants`
    // itself; a copy would be gone when the scene loads.
    for (const VariantInfo& info : kVariants)
        app.GetEngine().DefineScene(scene::OfflineTable(info.variant),
                                    [&app, &info] { ComposeOfflineTable(app, info); });
}

}  // namespace koz
