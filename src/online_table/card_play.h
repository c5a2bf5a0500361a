#pragma once

#include <optional>

#include "core/table_state.h"

namespace koz {

class GameControllerOnline;
class Object;

// The tricks. A tapped card flies at once, but counts only when the room has echoed it.
class CardPlay {
public:
    explicit CardPlay(GameControllerOnline& table) : table_(table) {}

    // The trump is known and any exchange is done.
    void IsBegin();
    // Greys what the local player may not play, if it is their turn.
    void Offer();

    // A tap. Answers whether the card was published.
    bool SelectCard(Object& card);
    // Returns a tapped card that the room did not take to its hand.
    void TakeBack();

    bool Accepts(const MyCard& card) const;
    void Apply(const MyCard& card);

    void DisableAllCard(int seat);

private:
    bool SelectCardValidation(Object& card);
    bool PlaysSeat(int seat) const;
    void Animate(const MyCard& card, const PlayResult& result, bool thrown);
    void ShowTricks(const PlayResult& result);
    void Grey(const Cards& cards, bool grey);

    GameControllerOnline& table_;
    std::optional<MyCard> thrown_ahead_;
};

}  // namespace koz
