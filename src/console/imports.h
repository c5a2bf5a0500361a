#pragma once

#include "engine/routine.h"

namespace koz {

class Job;

// Both imports copy an earlier system's data from the web service, page by page. The next page is kept in the
// stored settings, and moves on only when the page before it has been written.
Routine Import(Job& job);
Routine ImportWorldRanking(Job& job);

// Forces the old iPhone versions to update.
Routine SetVersionBlock(Job& job);

}  // namespace koz
