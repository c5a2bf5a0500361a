#pragma once

#include <map>
#include <string>
#include <vector>

namespace koz::bench {

// Every value that probes gave for a key.
using Samples = std::map<std::string, std::vector<double>>;

// Runs one of the programs in probes/ to its end. Throws when it fails.
void RunProbe(Samples& samples, const char* path, const std::vector<std::string>& arguments = {});

}  // namespace koz::bench
