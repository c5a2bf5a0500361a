#pragma once

#include <optional>

#include "core/table_state.h"

namespace koz {

class GameControllerOnline;
class TableCard;

// The tricks. A tapped card flies at once, but counts only when the room has echoed it.
class CardPlay {
public:
    explicit CardPlay(GameControllerOnline& table) : table_(table) {}

    void NewHand() { thrown_ahead_.reset(); }
    // The trump is known and any exchange is done.
    void IsBegin();
    // Greys what the local player may not play, if it is their turn.
    void Offer();

    // A tap. Answers whether the card was published.
    bool SelectCard(TableCard& card);
    // Returns a tapped card that the room did not take to its hand.
    void TakeBack();

    bool Accepts(const MyCard& card) const;
    void Apply(const MyCard& card);

    void DisableAllCard(int seat);
    // Whether the local player chooses this seat's cards.
    bool PlaysSeat(int seat) const;

private:
    // A tapped card, and how it looked in the hand.
    struct ThrownCard {
        MyCard card;
        int order;
        double scale;
    };

    bool SelectCardValidation(TableCard& card);
    double ScaleOnTable(int seat) const;
    void Animate(TableCard& card, const PlayResult& result, bool thrown);
    void ShowTricks(int position);

    GameControllerOnline& table_;
    std::optional<ThrownCard> thrown_ahead_;
};

}  // namespace koz
