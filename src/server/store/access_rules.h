#pragma once

#include "server/store/access.h"

namespace koz::server {

bool MayRead(Access access, const Path& path);
// Whether every one of `access.changes` is allowed.
bool MayWrite(Access access);

}  // namespace koz::server
