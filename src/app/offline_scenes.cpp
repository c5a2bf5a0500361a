#include "app/app.h"
#include "app/scenes.h"

namespace koz {

void DefineOfflineScenes(App& app) {
    app.GetEngine().DefineScene("Main", [&app] { app.GetEngine().Create("Main Camera"); });
}

}  // namespace koz
