#pragma once

#include <array>

#include "engine/object.h"
#include "engine/routine.h"

namespace koz {

// Hides the lists at once and empties them over several frames, since all their rows at once would drop one.
template <class... Lists>
Routine Clear(Lists*... lists) {
    constexpr size_t kRemovalsPerFrame = 8;
    const std::array all{lists...};
    for (Object* list : all) list->Hide();
    size_t removed = 0;
    for (Object* list : all) {
        for (Object* row : list->Children()) {
            row->Destroy();
            if (++removed % kRemovalsPerFrame == 0) co_await NextFrame();
        }
    }
}

}  // namespace koz
