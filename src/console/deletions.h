#pragma once

#include "engine/routine.h"

namespace koz {

class Job;

// One pass over the deletion requests. Each is dropped, left to wait, or carried out by anonymising its
// account once that has not signed in for 30 days.
Routine DeleteUser(Job& job);

}  // namespace koz
