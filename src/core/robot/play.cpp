/*
 * Picks the chooser for a lead, follow, ruff or discard; the empty trick is tested first, having
 * no led suit to look up.
 */
#include "core/robot/play.h"

#include "core/robot/choices.h"

namespace koz {

RobotMove ChooseMove(const TableView& table, int seat) {
    const robot::Outlook me(table, seat);
    if (table.trick.cards == 0) return robot::Lead(me);
    if (!me.hand[table.trick.suit].Empty()) return robot::FollowSuit(me);
    if (!me.hand[table.trump].Empty()) return robot::Ruff(me);
    return robot::Discard(me);
}

}  // namespace koz
