#pragma once

#include "core/variant.h"

namespace koz {

class Engine;
class Object;

// What offline and online tables share: the camera, the felt, the canvases "TableHud" and "TableBoards", and
// on "Main Camera", which it answers, the card settings, the hand layout, the panels, the robots and the
// input. The scene then adds its seat texts, its controller and last the facade `GameInit`.
Object& ComposeTable(Engine& engine, Variant variant, bool online = false);

}  // namespace koz
