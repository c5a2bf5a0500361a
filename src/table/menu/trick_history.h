#pragma once

#include "core/card_memory.h"
#include "table/table_card.h"

namespace koz {

class Object;

// What the trick-history view shows of a table.
struct PlayedTricks {
    const CardMemory& memory;
    int seats;
    // During play only the last full trick and the open one may be looked up.
    bool play_under_way;
    Sprite trump;
    const CardFaces& faces;
};

// Replaces the rows of `view`, a ui/menu/History.qml, with one for each trick.
void FillTrickHistory(Object& view, const PlayedTricks& tricks);

}  // namespace koz
