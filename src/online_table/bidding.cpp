/*
 * Runs the bidding and the choice of trump in an online hand, from the first bidder to the start
 * of play. SetUserThink and SetUserTrumpType just pass the local player's choice to the round
 * timer; Apply and ApplyTrump are what change the table, for whichever seat moved. Apply hands the
 * turn on until IsOver, then SettleContract names the owner, and ApplyTrump opens the exchange or
 * the play. Turns go by seat, the room's numbering, while players are stored by position, so
 * PositionOf and SeatAt convert between the two.
 */
#include "online_table/bidding.h"

#include "core/scoring.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/text_manager_online.h"
#include "table/ui_manager.h"

namespace koz {

void Bidding::OnlinePlayerThink(int first_bidder) {
    table_.PassTurnTo(first_bidder);
    Offer();
}

void Bidding::Offer() {
    // Can be called after any change: a panel opens only if the local seat is due, and IsDue never
    // allows a bid and a trump at once.
    if (IsDue(table_.MySeat(), Step::Bid)) table_.MyUIManager->ShowThinkButton(BidToBeat());
    // Where a trump is chosen, a real bid must exceed MinWin, so a bid equal to it can only be the
    // one SettleContract gives when everybody passed.
    const bool all_passed = BidOf(table_.MySeat()) == table_.MyRules.MinWin;
    if (IsDue(table_.MySeat(), Step::Trump)) table_.MyUIManager->ShowTrumpButtonPanel(all_passed);
}

// Whether the hand waits for this seat's bid, or for its trump.
bool Bidding::IsDue(int seat, Step move) const {
    if (!table_.InitilazeStartNewGame || table_.InitilazeUserTrump) return false;
    // The owner's seat is unset until SettleContract, so this one value divides the hand into its
    // bidding part and its trump part. Once the trump is known, neither move is due.
    const bool settled = table_.MyRules.RealGameOwnerOnlineId != kNoSeat;
    return table_.MyRoundTimer->UserRealQueue == seat && move == (settled ? Step::Trump : Step::Bid);
}

// While the clock stands, the room would refuse the move: another step is already on its way.
bool Bidding::IsMyTurn(Step move) const { return table_.MyRoundTimer->Ready && IsDue(table_.MySeat(), move); }

void Bidding::SetUserThink(int bid) {
    // The bid is tested again here, as the one to beat may have changed since the panel opened.
    if (!IsMyTurn(Step::Bid) || !Accepts(table_.MySeat(), bid)) return;
    table_.MyUIManager->HideThinkButton();
    table_.UserCantMoveList[table_.MySeat()].Value = 0;
    table_.MyRoundTimer->ForceHandCount(table_.MySeat(), table_.HighBid.Judge(bid), false);
}

void Bidding::SetUserTrumpType(int trump) {
    if (!IsMyTurn(Step::Trump)) return;
    table_.MyUIManager->HideTrumpButtonPanel();
    table_.MyRoundTimer->ForceTrumpType(table_.MySeat(), trump, false);
}

// No step of a room opens the King panel, since the others would not learn the answer.
void Bidding::DeclareKing(bool king) {
    table_.MyUIManager->HideKingPanel();
    if (!table_.InitilazeStartNewGame) return;
    table_.At(0).IsKing = king;
    if (king) {
        table_.MyTextManagerOnl->SetThinkTextColor("Red", 0);
        ShowContract();
    }
    // Either answer leads on to whatever the hand is waiting for.
    Offer();
}

int Bidding::BidOf(int seat) const { return table_.At(table_.Seats.PositionOf(seat)).ThinkWin; }

int Bidding::BidToBeat() const {
    // In Spades nobody has to outbid anyone, so any number above a pass will do. Elsewhere, with a
    // MinWin of 4 and a highest bid of 6, the next bid must be at least 7.
    if (table_.Is(Variant::Spades)) return kPass;
    return std::max(HighestBid(table_.AllUsers.AllUser), table_.MyRules.MinWin);
}

bool Bidding::Accepts(int seat, int bid) const {
    if (!IsDue(seat, Step::Bid)) return false;
    return bid == kPass || (bid > BidToBeat() && bid <= BidRangeOf(table_.MyRules.GameType).highest);
}

void Bidding::Apply(int seat, int bid) {
    table_.MyUIManager->HideThinkButton();
    const int position = table_.Seats.PositionOf(seat);
    table_.At(position).ThinkWin = bid;
    TextManagerOnline& texts = *table_.MyTextManagerOnl;
    texts.SetUserCountText(texts.Colored(position, bid == kPass ? "Pas" : QString::number(bid)), position);
    if (IsOver()) return SettleContract();

    // Those who passed are out of the bidding. The loop ends because IsOver has just said no,
    // which leaves another seat that has yet to bid or has not passed.
    do {
        seat = NextUserId(seat, table_.SeatCount() - 1);
    } while (BidOf(seat) == kPass);
    table_.MyRoundTimer->NowProccess = Step::Bid;
    table_.PassTurnTo(seat);
    Offer();
}

bool Bidding::IsOver() const {
    const Players& players = table_.AllUsers.AllUser;
    // Nobody is left out: after three passes at a table of four, the last seat still gets its
    // chance to bid. In Spades one bid from each player ends the round; elsewhere it goes on until
    // all but one have passed.
    if (std::ranges::count(players, kNoBid, &MyUserStr::ThinkWin) > 0) return false;
    const auto passes = std::ranges::count(players, kPass, &MyUserStr::ThinkWin);
    return table_.Is(Variant::Spades) || passes >= table_.SeatCount() - 1;
}

void Bidding::SettleContract() {
    Rules& rules = table_.MyRules;
    const bool spades = table_.Is(Variant::Spades);
    const int first = table_.Seats.PositionOf(table_.Statics.SideUser);
    int position = HighestBidder(table_.AllUsers.AllUser, first, spades ? kNoBid : kPass);
    // Outside Spades this means that everybody passed, so the seat in SideUser has to play for
    // MinWin.
    if (position == kNoSeat) {
        position = first;
        table_.At(first).ThinkWin = rules.MinWin;
    }

    const int seat = table_.State().SeatAt(position);
    rules.GameOwner = rules.RealGameOwner = position;
    // From here on IsDue answers for the trump instead of a bid.
    rules.RealGameOwnerOnlineId = table_.Statics.UserQueue = seat;
    if (table_.Is(Variant::Partners)) {
        table_.UserCantMoveList[GetMyPartnerId(seat)] = {};
        // The own side's contract is always played and scored from the bottom.
        if (position == GetMyPartnerId(0)) {
            // RealGameOwner stays the partner, who still chooses the trump. If the partner won
            // with 9, position 0 becomes GameOwner and gets a ThinkWin of 9 as well.
            rules.GameOwner = 0;
            table_.At(0).ThinkWin = table_.At(position).ThinkWin;
        }
    }

    table_.PassTurnTo(seat);
    table_.MyRoundTimer->NowProccess = spades ? Step::Card : Step::Trump;
    // The trump is fixed in Spades, so the step of choosing it is skipped and no panel is offered.
    if (spades) return ApplyTrump(suit::Spades);
    Offer();
}

void Bidding::ApplyTrump(int trump) {
    table_.MyUIManager->HideTrumpButtonPanel();
    table_.At(table_.MyRules.GameOwner).TrumpCardType = table_.Statics.TrumpCard = trump;
    table_.MyTextManagerOnl->SetTrumpText(trump);
    // Ends bidding and trump choice for every seat, since IsDue refuses both from now on.
    table_.InitilazeUserTrump = true;
    if (table_.Is(Variant::Partners)) {
        table_.Partner.PartnerOpenCard();
        table_.Robots.JoinContractSide();
    }
    ShowContract();
    // With three seats the exchange comes before the first card; the other variants go straight to
    // play.
    if (table_.Is(Variant::ThreeSeats)) {
        table_.Exchange.Offer();
    } else {
        table_.Play.IsBegin();
    }
}

void Bidding::ShowContract() {
    const Rules& rules = table_.MyRules;
    TextManagerOnline& texts = *table_.MyTextManagerOnl;
    texts.SetAllUserWinText(table_.AllUsers.AllUser, rules.GameOwner, rules.GameType);
    const int counter = rules.ShowOnlineOwnerCounterId;
    // The count already stands at the owner's own place and need not move.
    if (counter == kNoSeat || counter == rules.GameOwner) return;
    // The local player's partner plays both hands, so the count stands there.
    texts.SetTricksText(counter, table_.At(rules.GameOwner), true);
    texts.SetUserCountText(texts.Colored(rules.GameOwner, "--"), rules.GameOwner);
}

}  // namespace koz
