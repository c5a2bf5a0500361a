#pragma once

#include <optional>

#include "core/card_memory.h"
#include "core/my_static.h"
#include "core/robot/table_view.h"
#include "core/rules.h"

namespace koz {

// The parts of a table that a move reads and changes. The table owns them; make one of these when needed.
struct TableState {
    Rules& rules;
    CardMemory& memory;
    Players& players;
    MyStatic& statics;
    // Online, hands are kept by seat, but bids, tricks and the contract by screen position, which
    // counts from the local player's seat. Offline the two are the same.
    int local_seat = 0;

    int PositionOf(int seat) const {
        return (seat - local_seat + rules.TotalUserCount) % rules.TotalUserCount;
    }
    int SeatAt(int position) const { return (position + local_seat) % rules.TotalUserCount; }
};

// The table as robots see it, all by seat.
TableView ViewOf(const TableState& table, int max_side_count);
// The same on every client of a room, wherever its player sits.
TableView OnlineViewOf(const TableState& table);

// Whether the card's owner holds it and the rules allow it in this trick. Whose turn it is is not checked.
bool MayPlay(const TableState& table, const MyCard& card);
// The seat's cards that the rules do not allow now: those that the play hints grey.
Cards UnplayableCards(const TableState& table, int seat);
// The card forced on a player who runs out of time; the first in the hand among equal values.
std::optional<MyCard> LowestLegalCard(const TableState& table, int seat);

// What came of a played card.
struct PlayResult {
    PlayKind kind = PlayKind::Follow;
    int winner = kNoSeat;  // the seat that took the trick, when this card completed it
    int credited =
        kNoSeat;  // the position whose record got the trick: the winner's, or its partner's contract
    bool hand_over = false;

    bool TrickComplete() const { return winner != kNoSeat; }
};

// Moves a card from its owner's hand into the trick and keeps every book: the trick, the played cards,
// the suits shown void, the turn and the tricks won, and, with `notes_duck`, whether it held an ace back as
// a robot would. Of `card` only owner, suit and value are read. It must be in the hand; ask MayPlay first
// unless a robot chose it.
PlayResult PlayCard(const TableState& table, MyCard card, bool notes_duck);

}  // namespace koz
