#pragma once

#include <QString>
#include <span>

#include "engine/routine.h"

namespace koz {

class Job;

// Something that the console offers. Its button is called `name` + "Button".
struct Operation {
    const char* group;
    const char* name;
    const char* title;
    const char* description;
    Routine (*run)(Job&);
};

// In the order of their buttons.
std::span<const Operation> Operations();
// Null for an unknown name.
const Operation* FindOperation(const QString& name);

}  // namespace koz
