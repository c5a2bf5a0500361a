/*
 * Defines the main menu's scene: a felt, and a camera with the menu and the debug tools, built by
 * the stored function.
 */
#include "app/app.h"
#include "app/scenes.h"
#include "table/debug/debug_tools.h"
#include "table/felt.h"
#include "table/menu/main_menu.h"
#include "table/scene_names.h"

namespace koz {

void DefineMenuScene(App& app) {
    Engine& engine = app.GetEngine();
    engine.DefineScene(scene::Main, [&engine] {
        CreateFelt(engine);
        Object& camera = engine.Create("Main Camera");
        camera.Add<MainMenu>();
        AddDebugTools(camera);
    });
}

}  // namespace koz
