#pragma once

namespace koz {

class App;

// Shows the game in a window and steps it at 60 Hz until the player leaves. Answers the exit code.
// From the first table on, the screen does not sleep.
int RunInWindow(App& app);

}  // namespace koz
