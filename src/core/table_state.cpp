/*
 * Turns the live table into the by-seat view that robots decide on, and applies played cards to
 * it. ViewOf copies hands and memory by seat and converts bids, tricks and contract from screen
 * positions. PlayCard takes the card out of the hand, lets Rules classify and count it, records
 * voids, and then either passes the turn on or credits the trick. Its order matters, because
 * several steps read state that the next one changes.
 */
#include "core/table_state.h"

#include <algorithm>
#include <iterator>

#include "core/robot/play.h"

namespace koz {
namespace {

int SeatOrNone(const TableState& table, int position) {
    // No seat has to stay no seat: with `local_seat` 2, SeatAt would turn -1 into seat 1.
    return position == kNoSeat ? kNoSeat : table.SeatAt(position);
}

Cards CardsOf(const TableState& table, int seat, bool legal) {
    const Cards& hand = table.players.at(seat).UserCardList;
    const CardSet held(hand);
    Cards cards;
    // `legal` chooses which half of the hand is returned, so the grey cards and the forced card
    // rest on the same test as MayPlay.
    std::ranges::copy_if(hand, std::back_inserter(cards), [&](const MyCard& card) {
        return table.rules.IsLegal(card, held, table.statics.TrumpCard) == legal;
    });
    return cards;
}

// Noted when the card is played, not when it is chosen: every client of a room applies a move exactly
// once, but may work it out never or twice. Offline a person who plays the same card has held nothing
// back, and the table does not ask for the note.
void RememberDuck(const TableState& table, int seat, const MyCard& card) {
    const TableView view = ViewOf(table, 0);
    const RobotMove move = ChooseMove(view, seat);
    // The note is made only when the card played is the very one with which a robot would hold
    // back.
    if (move.ducks && move.suit == card.Type && move.value == card.Value) {
        table.memory.UserYawnList.Add(view.trick.leader, seat, view.trick.suit);
    }
}

void RememberVoid(CardMemory& memory, int seat, int led_suit, PlayKind kind) {
    if (kind == PlayKind::Follow) return;
    // Ruffing and discarding both prove that the seat is out of the led suit.
    memory.UserNoCardType[seat].Add(led_suit);
    if (kind == PlayKind::Ruff) {
        memory.UserCrossList[seat].Add(led_suit);
    } else {
        memory.UserCrossList[seat] = {};  // a discard shows that its trumps are gone
    }
}

int CreditTrick(const TableState& table, int winner) {
    const Rules& rules = table.rules;
    const int position = table.PositionOf(winner);
    // GameOwner is a position, so the winner is converted before the two are compared. If seat 2
    // wins offline while position 0 holds the contract, the trick goes on record 0. Defenders'
    // tricks stay on their own records until EndGame.
    const bool for_partner =
        rules.GameType == Variant::Partners && GetMyPartnerId(position) == rules.GameOwner;
    const int credited = for_partner ? rules.GameOwner : position;
    table.players.at(credited).SetWin(1);
    return credited;
}

}  // namespace

TableView ViewOf(const TableState& table, int max_side_count) {
    const Rules& rules = table.rules;
    TableView view{.variant = rules.GameType,
                   .first_bidder = table.statics.SideUser,
                   .bid_winner = SeatOrNone(table, rules.RealGameOwner),
                   .owner = SeatOrNone(table, rules.GameOwner),
                   .trump = table.statics.TrumpCard,
                   .trump_style = rules.TrumpStyle,
                   .trump_broken = rules.FirstTrumpThrow,
                   .overtrick_limit = max_side_count,
                   .played = CardSet(table.memory.ThrowCardList),
                   .ducks = table.memory.UserYawnList};
    // Before a lead the view keeps its defaults; FirstUserPlay is then kNoSeat, and subtracting 1
    // would give -2.
    if (rules.ThrowCard > 0) {
        view.trick = {.cards = rules.ThrowCard,
                      .leader = rules.FirstUserPlay - 1,
                      .suit = rules.ThrowCardType,
                      .best = rules.CurrentBigVal,
                      .best_ruff = rules.TrumpCardVal};
    }
    for (int seat = 0; seat < rules.TotalUserCount; ++seat) {
        // Two indices are needed: with four seats and `local_seat` 2, seat 0 has its hand at index
        // 0 but its bid and tricks at index 2.
        const MyUserStr& standing = table.players.at(table.PositionOf(seat));
        view.seats[seat] = {.hand = CardSet(table.players.at(seat).UserCardList),
                            .bid = standing.ThinkWin,
                            .tricks = standing.CurrentWin,
                            .ruffed = table.memory.UserCrossList[seat],
                            .lacks = table.memory.UserNoCardType[seat]};
    }
    return view;
}

TableView OnlineViewOf(const TableState& table) {
    // The overtrick limit comes from the room's options, so all its clients decide alike.
    TableView view = ViewOf(table, table.rules.RoomLimits.MaxSideCount);
    // The bid winner's partner holds the contract only on its own screen.
    view.owner = view.bid_winner;
    return view;
}

bool MayPlay(const TableState& table, const MyCard& card) {
    // UserId counts from 1 and is checked before it serves as an unchecked index.
    if (card.UserId < 1 || card.UserId > std::ssize(table.players)) return false;
    const Cards& hand = table.players[card.UserId - 1].UserCardList;
    // Possession is tested first, because IsLegal takes for granted that the hand holds the card.
    return GetCard(card.Type, card.Value, hand) &&
           table.rules.IsLegal(card, CardSet(hand), table.statics.TrumpCard);
}

Cards UnplayableCards(const TableState& table, int seat) { return CardsOf(table, seat, false); }

std::optional<MyCard> LowestLegalCard(const TableState& table, int seat) {
    const Cards legal = CardsOf(table, seat, true);
    // An empty hand has no lowest card, and min_element would give an end iterator that must not
    // be read.
    if (legal.empty()) return std::nullopt;
    return *std::ranges::min_element(legal, {}, &MyCard::Value);
}

PlayResult PlayCard(const TableState& table, MyCard card, bool notes_duck) {
    Rules& rules = table.rules;
    const int seat = card.UserId - 1;
    Cards& hand = table.players.at(seat).UserCardList;
    // Replaces the caller's card with a copy of the hand's own, which stays valid once the hand
    // loses it.
    card = hand.at(GetCardIndex(hand, card.Value, card.Type));
    // Must run before the card leaves the hand and the trick changes, so that ChooseMove sees the
    // position in which the card was chosen. A lead has nothing to note.
    if (notes_duck && rules.ThrowCard > 0) RememberDuck(table, seat, card);
    RemoveUserAllCard(hand, card);
    table.memory.ThrowCardList.push_back(card);

    PlayResult result{.kind = rules.Accept(card, table.statics.TrumpCard)};
    // The led suit can be read only between these two calls: Accept sets it on a lead, and
    // WhoWinSet clears it with the last card.
    RememberVoid(table.memory, seat, rules.ThrowCardType, result.kind);
    const int winning_user = rules.WhoWinSet(TrickValue(card.Value, result.kind), card.UserId);
    if (winning_user == kTrickGoesOn) {
        table.statics.SetUserQueue(card.UserId, rules.TotalUserCount);
        return result;
    }

    // WhoWinSet counts users from 1, while the result and the turn count seats from 0.
    result.winner = winning_user - 1;
    result.credited = CreditTrick(table, result.winner);
    // Asked only after a complete trick, when the seats have played equally many cards.
    result.hand_over = table.players[result.winner].UserCardList.empty();
    // The winner leads the next trick.
    table.statics.UserQueue = result.winner;
    table.memory.WinnerList.push_back(result.winner);
    return result;
}

}  // namespace koz
