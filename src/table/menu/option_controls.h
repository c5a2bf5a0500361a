#pragma once

#include "core/names.h"

// The link between the stored options and the controls of an options panel, which are found by name.
namespace koz {

class Object;

// Sliders and dropdowns. The panel may hold any selection of them.
void LoadOptionControls(Object& panel);
void StoreOptionControls(Object& panel);

// The name fields and gender switches of all four seats. Names are read as they are to be stored.
void ShowProfiles(Object& panel, const SeatProfiles& profiles);
SeatProfiles TypedProfiles(const Object& panel);

}  // namespace koz
