#pragma once

// What each scene is made of: its QML, its objects and their components.
namespace koz {

class App;

void DefineMenuScene(App& app);
void DefineOfflineScenes(App& app);
void DefineOnlineScenes(App& app);
void DefineConsoleScene(App& app);
void DefineOnlineTableScenes(App& app);

}  // namespace koz
