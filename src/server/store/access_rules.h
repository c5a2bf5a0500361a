#pragma once

#include "server/store/access.h"

namespace koz::server {

bool MayRead(Access access, const Path& path);
// Whether every one of `access.changes` is allowed.
bool MayWrite(Access access);
// The node that the rule for a write of `actor` at `path` reads whole, when it does: the write's other reads
// lie within it.
std::optional<Path> NodeReadToJudge(const Actor& actor, const Path& path);

}  // namespace koz::server
