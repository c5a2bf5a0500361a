// The offline table from the first bid to the first lead: contract, King, trump, open hand and exchange.
#include "core/scoring.h"
#include "engine/engine.h"
#include "table/game_controller.h"
#include "table/hand_layout.h"
#include "table/robot_play.h"
#include "table/table_input.h"
#include "table/text_manager.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

// The seat opposite the local player's side of the contract: the partner of seat 0.
constexpr int kPartner = GetMyPartnerId(0);
constexpr auto kPassText = "Pas";
constexpr double kOpenTopDivisor = 2.4;

}  // namespace

// Lets robots bid in turn until the local player must answer or no seat is left. The count lives
// in a member, so the loop can be left and resumed. With four seats and seat 2 first, seats 2 and
// 3 bid, seat 0 is asked at a count of 2, and SetUserThink resumes at seat 1 with a count of 3.
void GameController::RobotPlayerThink(int seat) {
    int highest = 0;
    for (; ThinkUserQueueContinue < MyRules.TotalUserCount; ++ThinkUserQueueContinue) {
        // In Spades the bids made so far are not handed on; 0 takes their place.
        if (seat == 0 && !MeAutoPlay) return AskForBid(Is(Variant::Spades) ? 0 : highest);
        const RobotBid bid = MyRobotPlayer->GetThinkGenerate(seat, false);
        texts_->SetUserCountText(texts_->Colored(seat, bid.passes ? kPassText : QString::number(bid.value)),
                                 seat);
        highest = std::max(highest, bid.value);
        seat = NextUserId(seat, MyRules.TotalUserCount - 1);
    }
    WhoBigSay();
}

void GameController::AskForBid(int highest_so_far) {
    MyUIManager->ShowThinkButton(highest_so_far);
    ShowBigUserArrow();
}

void GameController::SetUserThink(int bid) {
    // After a last word the count already equals the number of seats and now passes it, so the
    // loop in RobotPlayerThink is skipped and WhoBigSay runs again at once.
    ++ThinkUserQueueContinue;
    Seats()[0].ThinkWin = bid;
    // A bid must exceed MinWin to count; one equal to it is shown as a pass.
    const bool counts = bid > MyRules.MinWin;
    texts_->SetUserCountText(
        counts ? texts_->Colored(0, QString::number(bid)) + "/" : texts_->Colored(0, kPassText), 0);
    ShowBigUserArrow();
    MyUIManager->HideThinkButton();
    RobotPlayerThink(1);
}

void GameController::ShowBigUserArrow() {
    const int leader = HighestBidder(Seats(), Statics.SideUser, MyRules.MinWin);
    if (!Is(Variant::Spades) && leader != kNoSeat) MyUIManager->ShowArrow(leader);
}

// Settles who holds the contract and who plays which seat. It may run twice in a hand, because an
// outbid local player is asked once more before anything is settled.
void GameController::WhoBigSay() {
    int winner = HighestBidder(Seats(), Statics.SideUser, MyRules.MinWin);
    if (winner == kNoSeat) {
        winner = Statics.SideUser;
        // When nobody has bid, the first bidder must take the contract at the minimum.
        Seats()[winner].ThinkWin = MyRules.MinWin;
    } else if (winner != 0 && Seats()[0].ThinkWin > MyRules.MinWin && !Is(Variant::Spades)) {
        // An outbid player has the last word; a robot in that seat gives it up.
        return MeAutoPlay ? SetUserThink(kPass) : AskForBid(Seats()[winner].ThinkWin);
    }

    // RealGameOwner keeps the seat that won the bidding, while GameOwner may still move to seat 0
    // below. The winner also has the first lead.
    Statics.UserQueue = MyRules.RealGameOwner = MyRules.GameOwner = winner;
    SeatKinds& kinds = MyCardMemory.UserTypeList;
    // Reset for each hand, since the partner cases below may have changed the kinds in the last
    // one.
    kinds = {SeatKind::Player, SeatKind::Robot, SeatKind::Robot, SeatKind::Robot};
    if (Is(Variant::Partners) && winner == 0) kinds[kPartner] = SeatKind::Player;
    // A contract won by the partner is booked on seat 0 with the partner's bid, and one setting
    // decides who plays both seats.
    if (Is(Variant::Partners) && winner == kPartner) {
        kinds[0] = kinds[kPartner] = partner_play_;
        MyRules.GameOwner = 0;
        Seats()[0].ThinkWin = Seats()[kPartner].ThinkWin;
    }
    texts_->SetAllUserWinText(Seats(), MyRules.GameOwner, MyRules.GameType);
    // Tests the winner and not GameOwner: when the partner won, GameOwner is 0 as well, yet the
    // trump is the one held by the partner's seat.
    if (winner == 0 && !MeAutoPlay) {
        SettleLocalContract();
    } else {
        SettleRobotContract(winner);
    }
}

void GameController::SettleRobotContract(int winner) {
    Statics.TrumpCard = Seats()[winner].TrumpCardType;
    texts_->SetTrumpText(Statics.TrumpCard);
    IsBegin();
    // The exchange starts the first turn itself once its cards have landed, so this path must not
    // start one too.
    if (Is(Variant::ThreeSeats)) return SetChangeCard(winner);
    if (Is(Variant::Partners)) PartnerOpenCard();
    StartTurn();
}

void GameController::SettleLocalContract() {
    if (Is(Variant::Spades)) texts_->SetTrumpText(suit::Spades);
    // The King panel is offered from king_from tricks upwards. Its answers, SetKing and
    // SetNormalPlay, both lead on to AfterKingChoice, as a lower bid does directly.
    if (Seats()[0].ThinkWin >= BidRangeOf(MyRules.GameType).king_from) {
        MyUIManager->ShowKingPanel();
    } else {
        AfterKingChoice();
    }
}

void GameController::SetKing() {
    Seats()[0].IsKing = true;
    texts_->SetThinkTextColor("Red", 0);
    texts_->SetAllUserWinText(Seats(), MyRules.GameOwner, MyRules.GameType);
    AfterKingChoice();
}

void GameController::SetNormalPlay() {
    Seats()[0].IsKing = false;
    AfterKingChoice();
}

void GameController::AfterKingChoice() {
    MyUIManager->HideKingPanel();
    // The trump is fixed in Spades, so the choice of suit is skipped and play goes straight on.
    if (Is(Variant::Spades)) {
        SetUserTrumpType(suit::Spades);
    } else {
        MyUIManager->ShowTrumpButtonPanel(Seats()[0].ThinkWin == MyRules.MinWin);
    }
}

void GameController::SetUserTrumpType(int suit) {
    MySwipe->Enabled = false;
    Seats()[0].TrumpCardType = Statics.TrumpCard = suit;
    MyUIManager->HideTrumpButtonPanel();
    texts_->SetTrumpText(suit);
    if (Is(Variant::ThreeSeats)) {
        // From now on taps pick cards for the exchange. The hand goes on in SetChangeCard, so
        // neither IsBegin nor StartTurn is called here.
        IstreeCard = false;
        return MyUIManager->ChoiceTreeShow();
    }
    IsBegin();
    if (Is(Variant::Partners)) PartnerOpenCard();
    StartTurn();
}

void GameController::PartnerOpenCard() {
    const int partner = GetMyPartnerId(MyRules.GameOwner);
    // This call counts seats from 1, hence the added one.
    MyUIManager->SetHideObj(partner + 1);
    UserCard->OpenHand(partner, kOpenTopDivisor);
    // Starts at 1 so that the local player's own cards keep their size.
    for (int seat = 1; seat < MyRules.TotalUserCount; ++seat)
        UserCard->GetMyUser(seat).SetScale(kSmallCardScale);
}

// Swaps the picked cards of a seat for new ones, then leaves the flight and the start of play to
// FinishExchange. Picking ends first, so no further tap can change the choice.
void GameController::SetChangeCard(int seat) {
    IstreeCard = true;
    MyUIManager->ChoiceTreeHide();
    // Only the local player sees what it takes up.
    CardObjects taken_up;
    for (const TableCard* buried : PickedCards(seat)) {
        const MyCard card = AllCard.Exchange(Seats()[seat], buried->Index);
        // Numbers run from 1, taken from the list before the card is added: the first gets 1, the
        // second 2.
        const int number = std::ssize(taken_up) + 1;
        taken_up.push_back(seat == 0 ? &UserCard->AddCard(card, number) : Find(NullCardName(number)));
    }
    // The local player's new cards fly as real ones, so the blank ones can go now. For another
    // seat the blanks are what flies, and they are deleted after landing.
    if (seat == 0) UserCard->DeleteNullCard();
    StartRoutine(FinishExchange(std::move(taken_up), seat));
}

// The list is taken by value because the routine goes on after SetChangeCard has returned.
Routine GameController::FinishExchange(CardObjects taken_up, int seat) {
    // With nothing taken up there is no last card to start the flight from, so the wait is skipped
    // and play begins at once.
    if (!taken_up.empty()) {
        // True while the cards are in the air, not once they have landed; after play has begun,
        // SelectCardValidation refuses taps meanwhile.
        Statics.TweenComplate = true;
        const Tween flight =
            taken_up.back()->GetComponent<MyDoTween>()->MyTweenCustomStart(taken_up, seat + 1, true);
        co_await Finished(flight);
        Statics.TweenComplate = false;
    }
    UserCard->DeleteNullCard();
    // The row is laid out again after the flight and before the first turn, so that play starts
    // with the new cards in their places.
    UserCard->CardGeneratePos(seat, seat == 0);
    IsBegin();
    StartTurn();
}

}  // namespace koz
