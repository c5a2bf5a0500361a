#pragma once

#include <functional>

namespace koz {

class App;

// Makes the game that the command line asks for, with the player's profile and the real network, and hands it
// to `run`, whose exit code it answers. A bad argument ends the process.
int Launch(int argc, char** argv, const std::function<int(App&)>& run);

}  // namespace koz
