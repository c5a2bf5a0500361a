/*
 * Puts the bench's subcommands in one list and hands the command line to the tool that holds it.
 */
#include <array>

#include "bench/commands.h"

namespace koz::bench {
namespace {

// Pointers, because the commands are defined in other source files: their addresses are constants
// here, their contents are not.
constexpr std::array kCommands{
    &kRobots,
    &kClient,
    &kRooms,
    &kStore,
};

constexpr Tool kTool{"koz-bench", "Prints a table and, last, its figures as one JSON line.", kCommands};

}  // namespace
}  // namespace koz::bench

int main(int argc, char** argv) { return koz::bench::kTool.Main(argc, argv); }
