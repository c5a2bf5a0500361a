#pragma once

namespace koz {

class App;

// Shows the game in a window and steps it at 60 Hz until the player leaves. Answers the exit code.
int RunInWindow(App& app);

}  // namespace koz
