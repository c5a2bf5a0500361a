#pragma once

#include <string>
#include <string_view>

#include "server/config.h"

// The store from the command line. It may be used while servers run, and their listeners hear the change.
// Both throw `std::invalid_argument` for a bad path or value.
namespace koz::server {

// As JSON text. "/" is the root.
std::string GetNode(const Config& config, std::string_view path);
// `assignment` is PATH=JSON.
void SetNode(const Config& config, std::string_view assignment);

}  // namespace koz::server
