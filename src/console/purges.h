#pragma once

#include "engine/routine.h"

// The jobs that delete in bulk. Each ends at its first failure.
namespace koz {

class Job;

// Removes every presence record.
Routine RemoveWhoIsOnline(Job& job);
// Removes the marks of the login gifts day by day, from the last key down to the day in the settings.
// Days are ordered as text: "9-12-2023" comes after "26-11-2023". Today's marks and any later ones stay.
Routine RemoveLoginRewards(Job& job);
// Removes the invitations that the key files list, from this file on.
Routine RemoveMyNodesFile(Job& job, int first_file);

}  // namespace koz
