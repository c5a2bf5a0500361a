#pragma once

#include "server/config.h"

namespace koz::server {

// Runs the backend behind real sockets and threads. Prints "Listening on URL" when it is ready, and returns
// after SIGTERM or SIGINT, once all work is done. Throws `std::exception` with one line when it cannot start.
void Serve(const Config& config);

// Lets this process have as many sockets as the system allows it.
void RaiseOpenFileLimit();

}  // namespace koz::server
