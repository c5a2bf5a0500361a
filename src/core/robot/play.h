#pragma once

#include "core/robot/table_view.h"

namespace koz {

// A robot's card, with what the choice leaves to remember.
struct RobotMove {
    int suit = suit::None;
    int value = 0;
    bool breaks_trump = false;  // the leader found that it may lead trumps, whether or not it does
    bool ducks = false;         // it has used its one chance to hold the ace back on this lead
};

// The card that the seat to move leads or plays to the trick. Its hand must not be empty.
RobotMove ChooseMove(const TableView& table, int seat);

}  // namespace koz
