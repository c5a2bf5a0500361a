/*
 * Runs the tricks from the opening of play to the end of the hand. A tap is checked, published
 * through the round timer and shown flying, but the game state changes only in Apply. Between the
 * two, thrown_ahead_ remembers the tapped card and its look in the hand, until Apply confirms it
 * or TakeBack restores it. Apply then animates the card, passes the turn and either offers the
 * next move or ends the hand. IsBegin has to come first, since taps and incoming cards are refused
 * before it.
 */
#include "online_table/card_play.h"

#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/text_manager_online.h"
#include "online_table/ui_manager_online.h"
#include "table/hand_layout.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr double kPlayedCardScale = 0.85;
constexpr double kRefanSeconds = 0.3;
constexpr int kAboveTheHands = 1001;

}  // namespace

void CardPlay::IsBegin() {
    // Set before the call to Offer below, which does nothing without it.
    table_.IsBeginGame = true;
    table_.MyCardMemory.BeginPlay();
    table_.PassTurnTo(table_.Statics.UserQueue);
    table_.MyUIManagerOnline->ChatBoxButtonEnable();
    table_.MyUIManager->HideThinkButton();
    table_.MyUIManager->HideTrumpButtonPanel();
    Offer();
}

void CardPlay::Offer() {
    const int seat = table_.Statics.UserQueue;
    const bool partner = table_.Is(Variant::Partners) && seat == GetMyPartnerId(table_.MySeat());
    if (table_.IsBeginGame && (seat == table_.MySeat() || partner)) table_.IsAvailableCardShow(seat);
}

void CardPlay::DisableAllCard(int seat) {
    for (TableCard* card : table_.UserCard->HandOf(seat)) card->SetGreyed(true);
}

// Outside partner games this is the own seat alone. With the partner's hand open, both seats
// count. Otherwise it is the own seat, unless the partner won the bid, in which case the local
// player chooses no cards.
bool CardPlay::PlaysSeat(int seat) const {
    const int own = table_.MySeat();
    if (!table_.Is(Variant::Partners)) return seat == own;
    if (table_.IsPartnerOpenCard) return seat == own || seat == GetMyPartnerId(own);
    return seat == own && table_.MyRules.RealGameOwnerOnlineId != GetMyPartnerId(own);
}

// Before play begins, a tap on an own card serves the exchange instead, and the answer is still
// false. During play, a tap on the wrong seat or on a card the rules forbid ends in the colour
// change, with a message where the reason may puzzle the player.
bool CardPlay::SelectCardValidation(TableCard& card) {
    if (table_.IsShowScoreTable) return false;
    if (!table_.IsBeginGame) {
        if (!table_.IstreeCard && card.Seat() == table_.MySeat()) table_.ChoiceTree(card);
        return false;
    }
    // Dropped without any sign: a trick is still moving, an earlier card awaits its echo, or this
    // card is already selected.
    if (table_.Statics.TweenComplate || thrown_ahead_ || card.IsSelected) return false;

    const int to_move = table_.Statics.UserQueue;
    if (card.Seat() != to_move) {
        if (table_.IsPartnerOpenCard && to_move == GetMyPartnerId(table_.MySeat()))
            table_.MyUIManagerOnline->ShowUserNotfiyPanel("Sıra yerde!");
    } else if (PlaysSeat(to_move)) {
        // A legal card still needs Ready, which SelectCard clears before it publishes.
        if (MayPlay(table_.State(), card.Card())) return table_.MyRoundTimer->Ready;
    } else if (to_move == table_.MySeat()) {
        table_.MyUIManagerOnline->ShowUserNotfiyPanel("Eşiniz ihaleciyken oynayamazsınız.");
    }
    card.Motion.ColorChange();
    return false;
}

bool CardPlay::SelectCard(TableCard& card) {
    if (!SelectCardValidation(card)) return false;
    table_.MyRoundTimer->setReady(false);
    table_.MyRoundTimer->SelectCardUser(card.Card());

    Object& object = card.GetObject();
    // Order and scale are read before the lines below change them, as TakeBack needs the old
    // values.
    thrown_ahead_ = {card.Card(), object.GetWorldSprite()->order, object.Scale().x()};
    object.SetSortingOrder(table_.MyFnc.TotalCardThrowNumber + kAboveTheHands);
    card.Motion.MyTweenStartTemp(ScaleOnTable(card.Seat()), table_.Seats.PositionOf(card.Seat()));
    return true;
}

void CardPlay::TakeBack() {
    // Emptied while it is read, so a repeated call finds nothing to return.
    const auto thrown = std::exchange(thrown_ahead_, std::nullopt);
    if (!thrown) return;
    TableCard& card = *table_.UserCard->CardOf(thrown->card);
    card.GetObject().SetSortingOrder(thrown->order);
    card.GetObject().SetScale(thrown->scale);
    table_.UserCard->ReFirstPos(card.Seat(), kRefanSeconds, false);
}

bool CardPlay::Accepts(const MyCard& card) const {
    // UserId counts from 1 and the turn from 0: a card with UserId 3 is accepted only while seat 2
    // is to move.
    return table_.IsBeginGame && card.UserId - 1 == table_.Statics.UserQueue && MayPlay(table_.State(), card);
}

void CardPlay::Apply(const MyCard& card) {
    TableCard& object = *table_.UserCard->CardNamed(CardObjectName(card));
    // If the echoed card is the one already flying, the record is dropped and TakeBack does
    // nothing. If another card was echoed, TakeBack puts the flying one back in the hand first.
    const bool thrown = thrown_ahead_ && thrown_ahead_->card == object.Card();
    if (thrown) thrown_ahead_.reset();
    TakeBack();
    table_.ClearCardShow(object.Seat());

    // Whether a robot plays a seat now hangs on when this client heard of its player leaving, which a client
    // that was behind or away hears at another step than the others. So online, the aces that the robots
    // hold back are noted from the cards alone, for every seat.
    constexpr bool kNotesEveryDuck = true;
    const PlayResult result = PlayCard(table_.State(), card, kNotesEveryDuck);
    Animate(object, result, thrown);
    table_.PassTurnTo(table_.Statics.UserQueue);
    // Comes before the test for the end of the hand, so that the last trick is shown too.
    if (result.TrickComplete()) ShowTricks(result.credited);
    if (!result.hand_over) return Offer();
    table_.Result.End();
    table_.Result.WaitNewGame();
}

double CardPlay::ScaleOnTable(int seat) const {
    if (!table_.Is(Variant::Partners)) return kPlayedCardScale;
    // The open hand is scaled down as a whole.
    const bool open = seat != table_.MySeat() && table_.UserCard->IsOnScreen(seat);
    return open ? 1 : kSmallCardScale;
}

void CardPlay::Animate(TableCard& card, const PlayResult& result, bool thrown) {
    const int seat = card.Seat();
    card.RefuseTaps();
    // The card leaves the row before the hand is laid out again, so that the others can close the
    // gap.
    table_.UserCard->LeaveRow(card);
    table_.UserCard->ReTransform(seat, kRefanSeconds);

    MyFunction& thrower = table_.MyFnc;
    const int position = table_.Seats.PositionOf(seat);
    thrower.AddThrowCardGameObject(card.GetObject());
    if (result.TrickComplete()) {
        // The winner is passed counted from 1, but the thrower's position from 0: a winner at
        // position 2 goes in as 3.
        const int winner = table_.Seats.PositionOf(result.winner) + 1;
        thrower.TweenAllCardOnline(card.GetObject(), winner, ScaleOnTable(seat), position, thrown);
    } else {
        thrower.TweenOneCardOnline(&card.GetObject(), ScaleOnTable(seat), position, thrown);
    }
}

// Takes a table position, not a seat. In partner games the contract side's tricks are still read
// from that position but written to the counter named by ShowOnlineOwnerCounterId.
void CardPlay::ShowTricks(int position) {
    const Rules& rules = table_.MyRules;
    const bool contract = position == rules.GameOwner;
    const int counter = contract && table_.Is(Variant::Partners) ? rules.ShowOnlineOwnerCounterId : position;
    table_.MyTextManagerOnl->SetTricksText(counter, table_.At(position),
                                           contract || table_.Is(Variant::Spades));
}

}  // namespace koz
