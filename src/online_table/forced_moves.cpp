#include "online_table/forced_moves.h"

#include "core/robot_turn.h"
#include "online_table/game_controller_online.h"
#include "table/bid_range.h"

namespace koz {

bool ForcedMoves::RobotChooses(int seat) const {
    const CardMemory& memory = table_.MyCardMemory;
    return memory.UserTypeList[seat] == SeatKind::Robot || memory.UserIsActivtyList[seat];
}

RobotBid ForcedMoves::RobotThink(int seat) const { return GetThinkGenerate(table_.State(), seat, true); }

int ForcedMoves::Bid(int seat) const {
    return RobotChooses(seat) || table_.Is(Variant::Spades) ? RobotThink(seat).value : kPass;
}

std::optional<MyCard> ForcedMoves::ForceCardSelectOneCard(int seat) const {
    const TableState state = table_.State();
    const auto lowest = LowestLegalCard(state, seat);
    if (!lowest || !RobotChooses(seat)) return lowest;
    // A card that every client refuses would be forced again and again.
    const MyCard chosen = ChooseCardOnline(state, seat);
    return MayPlay(state, chosen) ? chosen : lowest;
}

}  // namespace koz
