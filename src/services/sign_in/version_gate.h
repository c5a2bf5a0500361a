#pragma once

#include <functional>

#include "engine/task.h"
#include "platform/database_snapshot.h"

namespace koz {

class MyFireBaseAction;

// What the operator has to say about this build. Usually there is no record.
Task<Snapshot> ReadVersionRecord(const MyFireBaseAction& gateway);

// Shows the demand, the way out or the warning that the record holds, and answers whether it held one.
// Only a warning can be passed: `bind_continue` is then called to give its Continue button an action.
bool ShowVersionNotice(const MyFireBaseAction& gateway, const Snapshot& record,
                       const std::function<void()>& bind_continue);

}  // namespace koz
