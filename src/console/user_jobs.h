#pragma once

#include <QString>

#include "engine/routine.h"

// Guest naming, the replay of failed coin sends, and the tally of connection errors.
namespace koz {

class Job;

// Names every record whose name is empty after its guest number, or after a new one.
Routine SetGuestName(Job& job);
// Gives one record the next guest number and its name.
Routine GetMyGuestQueue(Job& job, QString user_id);
// The same for the account in the settings.
Routine RenumberGuest(Job& job);

// Pays out the failed coin sends in order. One that cannot be paid stays first in line and ends the replay.
Routine ReScoreUpdate(Job& job);

// Logs how often each user and each message occurs in the latest connection errors.
Routine SearchError(Job& job);

}  // namespace koz
