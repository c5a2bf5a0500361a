#pragma once

#include <iosfwd>

namespace koz::sim {

// Runs one command a line against fresh games and a fresh server, and writes what they print to `out`.
// Throws std::runtime_error, naming the line, at the first command that fails.
void RunScript(std::istream& script, std::ostream& out);

}  // namespace koz::sim
