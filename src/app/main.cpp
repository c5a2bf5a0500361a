/*
 * Starts the game from the command line in a window.
 */
#include "app/launch.h"
#include "app/window.h"

int main(int argc, char** argv) { return koz::Launch(argc, argv, koz::RunInWindow); }
