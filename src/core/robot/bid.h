#pragma once

#include "core/robot/table_view.h"

namespace koz {

// All that a robot settles before the first card.
struct RobotBid {
    int value = 0;  // for a pass: 0 online, but offline the estimate, which later bidders take for a bid
    bool passes = false;
    int trump = suit::Spades;  // the suit it would name
    Cards buried{};            // three seats: the cards it would exchange, in the order chosen
};

RobotBid ChooseBid(const TableView& table, int seat, bool online);

// The tricks that a suit promises. Length only counts for a suit that could be trump.
float ThinkWinUser(Holding holding, bool count_length);

}  // namespace koz
