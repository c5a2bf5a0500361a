// The offline table from the first lead on: tricks, the end of a hand and the end of the match.
#include <utility>

#include "core/scoring.h"
#include "engine/engine.h"
#include "table/game_controller.h"
#include "table/hand_layout.h"
#include "table/options.h"
#include "table/robot_play.h"
#include "table/table_input.h"
#include "table/table_services.h"
#include "table/text_manager.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr double kRefanSeconds = 0.3;
constexpr double kNextAdvertDelay = 5;

}  // namespace

void GameController::IsBegin() {
    IsBeginGame = true;
    MySwipe->Enabled = false;
    MyUIManager->HiddenAllArrow();
    MyCardMemory.BeginPlay();
}

void GameController::StartTurn() {
    if (AwaitsCard()) return ShowPlayHints();
    MyRobotPlayer->Choose(Statics.UserQueue, [this](TableCard& card) { Play(card); });
}

void GameController::ShowPlayHints() {
    MyUIManager->MarkAwaitedSeat(Statics.UserQueue);
    if (throw_helper_) {
        IsAvailableCardShow(Statics.UserQueue);
    } else {
        ClearCardShow(Statics.UserQueue);
    }
}

bool GameController::SelectCard(Object& object) {
    auto* card = object.GetComponent<TableCard>();
    if (card && SelectCardValidation(*card)) Play(*card);
    isClicked = false;
    return false;
}

bool GameController::SelectCardValidation(TableCard& card) {
    if (IsShowScoreTable) return false;
    if (!IsBeginGame) {
        if (!IstreeCard && card.Seat() == 0) ChoiceTree(card);
        return false;
    }
    if (Statics.TweenComplate) return false;
    const bool accepted = AwaitsCard() && card.Seat() == Statics.UserQueue && MayPlay(State(), card.Card());
    if (!accepted) card.Motion.ColorChange();
    return accepted;
}

void GameController::Play(TableCard& card) {
    const int seat = card.Seat();
    card.RefuseTaps();
    MyUIManager->MarkAwaitedSeat(kNoSeat);
    if (!IsRobot(seat)) ClearCardShow(seat);
    const PlayResult result = PlayCard(State(), card.Card(), IsRobot(seat));
    UserCard->LeaveRow(card);
    UserCard->ReTransform(seat, kRefanSeconds);

    // Beside an open hand the other seats' cards are small already; and so is the local seat's card when a
    // robot plays it beside another robot.
    const bool shrink = IsRobot(seat) ? seat == 0 && MyCardMemory.UserTypeList[1] == SeatKind::Robot
                                      : Is(Variant::Partners) && seat == 0;
    MyFnc.AddThrowCardGameObject(card.GetObject());
    if (result.TrickComplete()) {
        MyFnc.TweenAllCard(card.GetObject(), result.winner + 1, shrink, seat);
        const bool has_bid = Is(Variant::Spades) || result.credited == MyRules.GameOwner;
        texts_->SetTricksText(result.credited, Seats()[result.credited], has_bid);
    } else {
        MyFnc.TweenOneCard(&card.GetObject(), shrink, seat);
    }

    if (!result.hand_over) return StartTurn();
    End();
    StartRoutine(WaitNewGame());
}

void GameController::End() {
    MyRules.EndGame(Seats(), MyCardMemory.MyScoreTable, option::Limits(GetEngine().Settings()));
    hand_scored_ = true;
    HandScored.Emit();
    Statics.SideUser = NextUserId(Statics.SideUser, MyRules.TotalUserCount - 1);
}

// The next hand is dealt at once and waits behind the score board. After a match it is the first of the next.
Routine GameController::WaitNewGame() {
    co_await Finished(MyFnc.ActiveTween);
    StartNewGame({}, {});
}

// A hand that has been scored is closed before any new deal, also one asked for while its last trick is
// still being collected: otherwise the match would never hear that it is over.
void GameController::CloseScoredHand() {
    if (!std::exchange(hand_scored_, false)) return;
    const bool king = Seats()[0].IsKing;
    const bool last_hand = king || HandsScored() >= HandsInMatch();
    const int winner = last_hand ? GetGameWinner(MyCardMemory.MyScoreTable, king) : kMatchGoesOn;
    MyUIManager->HideWinnerMenu();
    if (hand_end_score_show_ || winner != kMatchGoesOn) ShowScoreTable();
    MyCardMemory.LastGameThrowCardList = MyCardMemory.ThrowCardList;
    if (winner != kMatchGoesOn) EndMatch(winner);
}

void GameController::EndMatch(int winner) {
    MyCardMemory.NewMatch(MyRules.TotalUserCount);
    if (winner == kKingLost) {
        MyUIManager->ShowWinnerLoseMenu();
    } else if (winner == kKingWon) {
        MyUIManager->ShowWinnerKingMenu();
    } else {
        MyUIManager->ShowWinnerMenu(winner, Seats().at(winner).Name, MyRules.GameType);
    }
    MySwipe->Enabled = true;
    if (!MyAds) return;
    MyAds->ShowInterstitial();
    Invoke(kNextAdvertDelay, [this] { MyAds->RequestInterstitial(); });
}

void GameController::ShowScoreTable() {
    IsShowScoreTable = true;
    MyUIManager->ShowScoreTable(MyCardMemory.MyScoreTable, Seats());
}

void GameController::HideScoreTable() {
    IsShowScoreTable = false;
    MyUIManager->HideScoreBoard();
}

}  // namespace koz
