#pragma once

namespace koz {

class GameControllerOnline;

// Hands the seats of players who have gone to robots, and marks those who have lost their connection.
class StandIns {
public:
    explicit StandIns(GameControllerOnline& table) : table_(table) {}

    // The seat's player has left for good.
    void ClearUserProfile(int seat);
    void ClearUserActivity(int seat, bool disconnected);
    // With partners, a person on the contract side plays both of its hands.
    void JoinContractSide();
    void ShowRobotIcons();
    // Whether the seat's player is away with nobody to play for them: the bid winner plays the open hand,
    // whether or not its holder is there.
    bool IsAway(int seat) const;

private:
    bool PassToPartner(int seat);
    int BidWinner() const;

    GameControllerOnline& table_;
};

}  // namespace koz
