#pragma once

#include "session/room_schema.h"

namespace koz {

class GameControllerOnline;

// From the first bid to the trump. Seats raise or pass until one bid is left; where spades are trump, each
// bids once.
class Bidding {
public:
    explicit Bidding(GameControllerOnline& table) : table_(table) {}

    void OnlinePlayerThink(int first_bidder);
    // Shows the local player the bid or trump buttons, if it is their turn.
    void Offer();

    // The buttons.
    void SetUserThink(int bid);
    void SetUserTrumpType(int trump);
    void DeclareKing(bool king);

    bool Accepts(int seat, int bid) const;
    void Apply(int seat, int bid);
    void ApplyTrump(int trump);

private:
    bool IsMyTurn(Step move) const;
    bool IsDue(int seat, Step move) const;
    int BidOf(int seat) const;
    int BidToBeat() const;
    bool IsOver() const;
    void SettleContract();
    void ShowContract();

    GameControllerOnline& table_;
};

}  // namespace koz
