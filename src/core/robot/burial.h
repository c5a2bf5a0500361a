#pragma once

#include "core/card_set.h"

namespace koz {

// The four cards that a robot gives up for the undealt ones: low cards of its weakest side suits, never an
// ace.
Cards WhatThrowCard(const CardSet& hand, const std::array<int, 4>& weakest_first, int trump);

}  // namespace koz
