#pragma once

#include "core/robot/bid.h"

namespace koz {

class GameControllerOnline;

// The move of a seat whose time is up. A robot chooses for robots and for disconnected players; anybody else
// passes or plays low. It depends only on the hand, so every client comes to the same.
class ForcedMoves {
public:
    explicit ForcedMoves(GameControllerOnline& table) : table_(table) {}

    int Bid(int seat) const;
    int Trump(int seat) const { return RobotThink(seat).trump; }
    Cards Burial(int seat) const { return RobotThink(seat).buried; }
    std::optional<MyCard> Card(int seat) const;

private:
    std::optional<MyCard> ForceCardSelectOneCard(int seat) const;
    std::optional<MyCard> ForceCardSelectOneCardRobot(int seat) const;
    bool RobotChooses(int seat) const;
    RobotBid RobotThink(int seat) const;

    GameControllerOnline& table_;
};

}  // namespace koz
