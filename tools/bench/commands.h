#pragma once

#include "cli/command.h"

// Each subcommand has a source file of its own, prints a Report, and has a row in main.cpp.
namespace koz::bench {

extern const Command kRobots;
extern const Command kClient;
extern const Command kRooms;
extern const Command kStore;

}  // namespace koz::bench
