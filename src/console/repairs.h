#pragma once

#include "engine/routine.h"

// One-off inspections and repairs. Their targets are operator settings.
namespace koz {

class Job;

// These only read, and log what they find.
Routine GetBigValUsers(Job& job);  // The first implausibly rich account.
Routine ChechRakte(Job& job);      // Accounts whose rating state is 1.
Routine ShowUser(Job& job);
Routine ShowFriends(Job& job);
Routine ShowUserScoreLog(Job& job);
Routine RemoveMyNodes(Job& job);  // One "player_room" record; despite its name it removes nothing.

// Raises the balances that are too low to join a room.
Routine SetMinCoin(Job& job);
// Logs a block list and takes one player off it.
Routine UnBlockToUser(Job& job);
// Logs a user record and sets its balance.
Routine GetEmailToUser(Job& job);
// Sets a balance and its negated copy, each only if the record has it.
Routine secscorerun(Job& job);

}  // namespace koz
