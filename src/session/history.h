#pragma once

#include "core/my_static.h"
#include "session/steps.h"

// Catching up from the room's ring of its last twelve steps.
namespace koz {

struct MissedSteps {
    std::vector<SenkronHistory> steps{};  // Oldest first.
    int refusal = kNoMessage;             // Why the player cannot catch up, as a `lobby_message`.
};

// The room's steps after the one numbered `last_taken`.
MissedSteps ReadMissedSteps(const Properties& room, int last_taken);

// The room change that `entry` once was. `time` stands in for its start time.
Properties RebuildChange(const SenkronHistory& entry, const Properties& room, double time);

}  // namespace koz
