#pragma once

#include <exception>
#include <iostream>
#include <string>

namespace koz::server {

// One line for the operator. It is written in one piece, so that the lines of two threads do not mix.
inline void LogFailure(const std::string& what, const std::exception& error) {
    std::cerr << "koz-server: " + what + " failed: " + error.what() + '\n';
}

}  // namespace koz::server
