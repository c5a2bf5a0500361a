#pragma once

namespace koz {

class GameControllerOnline;

// With partners, one player plays both hands of the contract side, and the other hand lies open.
class PartnerHand {
public:
    explicit PartnerHand(GameControllerOnline& table) : table_(table) {}

    // The trump is known.
    void PartnerOpenCard();
    // The bid winner is gone, and the local player, their partner, plays on for both.
    void TakeOver();
    // Gives the open hand's place back to its avatar and timer bar.
    void Close();

private:
    void Open(int seat);
    void KeepTrickInPlace(int seat);

    GameControllerOnline& table_;
};

}  // namespace koz
