#pragma once

#include "cli/command.h"

// Each subcommand has a source file of its own and a row in main.cpp.
namespace koz::sim {

extern const Command kOffline;
extern const Command kOnline;
extern const Command kScript;

}  // namespace koz::sim
