#pragma once

namespace koz {

class MyFireBaseAction;
class Snapshot;

// Applies the operator's advert configuration: the banner's size, the network of each slot, the cool-down and
// the Google switches that are kept with them. A missing or malformed key loses only its own effect.
void ApplyAdvertConfig(MyFireBaseAction& gateway, const Snapshot& config);

}  // namespace koz
