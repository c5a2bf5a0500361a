#pragma once

#include <string_view>

namespace koz::bench {

constexpr std::string_view kPing = R"({"op":"ping","sent":0})";

// The least that a room service could do: a socket's first frame names its table, a ping comes back, and any
// other frame goes to the whole table unread. Prints its port, then serves until it is killed.
void RunBareRelay();

}  // namespace koz::bench
