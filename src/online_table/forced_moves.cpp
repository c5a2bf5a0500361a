/*
 * Bid and Card first ask RobotChooses who decides for the seat, then return either the robot's
 * move or a simple one, which the turn clock publishes.
 */
#include "online_table/forced_moves.h"

#include "core/robot_turn.h"
#include "online_table/game_controller_online.h"
#include "table/bid_range.h"

namespace koz {

bool ForcedMoves::RobotChooses(int seat) const {
    const CardMemory& memory = table_.MyCardMemory;
    return memory.UserTypeList[seat] == SeatKind::Robot || table_.Robots.IsAway(seat);
}

RobotBid ForcedMoves::RobotThink(int seat) const { return GetThinkGenerate(table_.State(), seat, true); }

// In Spades even a connected player's seat gets the robot's bid; in the other variants such a seat
// passes.
int ForcedMoves::Bid(int seat) const {
    return RobotChooses(seat) || table_.Is(Variant::Spades) ? RobotThink(seat).value : kPass;
}

std::optional<MyCard> ForcedMoves::Card(int seat) const {
    // An empty hand has no card to force, and the turn clock then publishes nothing.
    if (table_.AllUsers.AllUser.at(seat).UserCardList.empty()) return std::nullopt;
    return RobotChooses(seat) ? ForceCardSelectOneCardRobot(seat) : ForceCardSelectOneCard(seat);
}

std::optional<MyCard> ForcedMoves::ForceCardSelectOneCard(int seat) const {
    return LowestLegalCard(table_.State(), seat);
}

std::optional<MyCard> ForcedMoves::ForceCardSelectOneCardRobot(int seat) const {
    const MyCard chosen = ChooseOnline(table_.State(), seat);
    // A card that every client refuses would be forced again and again.
    return MayPlay(table_.State(), chosen) ? chosen : ForceCardSelectOneCard(seat);
}

}  // namespace koz
