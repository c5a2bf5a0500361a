/*
 * Turns a finished hand into a score and, when the match is over, into an award. End scores the
 * hand and raises the hand count. WaitNewGame then decides whether the match goes on and starts
 * WaitNGame, which shows the score board and calls CloseMatch if needed. CloseMatch also fixes the
 * balance that CanPayEntry uses from then on. End must run first, because the later steps take the
 * finished hand as CustomMyGameCount - 1.
 */
#include "online_table/hand_end.h"

#include "core/scoring.h"
#include "online_table/game_controller_online.h"
#include "online_table/in_room_round_timer.h"
#include "online_table/ui_manager_online.h"
#include "services/web/web_socket.h"
#include "session/my_server.h"
#include "table/card_properties.h"
#include "table/lobby_message.h"
#include "table/table_services.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr int kLeastPartnerAward = 200;
constexpr double kNextAdvertDelay = 7;
constexpr double kCoinGateDelay = 8;
constexpr double kTileSoundDelay = 4.2;

}  // namespace

int AwardFor(RoomKind kind, int place, int max_award) {
    // Fewer fees pay for these custom rooms, so their runners-up win what the place below would.
    const bool lowered = (kind.variant == Variant::ThreeSeats && place > 1) ||
                         (kind.variant == Variant::Partners && place == 2);
    // A custom Partners table looks up place 2 as place 3, while places 1, 3 and 4 stay as they
    // are.
    const int award = GetMyWinAwards(kind.custom && lowered ? place + 1 : place, max_award);
    // In Partners a result of 0 becomes 200, whichever place it was for.
    return award == 0 && kind.variant == Variant::Partners ? kLeastPartnerAward : award;
}

void HandEnd::End() {
    MyStatic& statics = table_.Statics;
    ++table_.CustomMyGameCount;
    statics.UserJoinRoomCount = 0;
    table_.MyRules.EndGameOnline(table_.AllUsers.AllUser, table_.MyCardMemory.MyScoreTable);
    statics.SideUser = NextUserId(statics.SideUser, table_.SeatCount() - 1);
    table_.CMyServer->Coins.IsRemovedBegin = false;
}

void HandEnd::WaitNewGame() {
    // True holds the step queue; WaitNGame sets it back to false as its last step.
    table_.HandFinishComplate = true;
    table_.InitilazeStartNewGame = table_.IsBeginGame = false;
    const int winner = HasFinishGame();
    table_.MyRoundTimer->StopClock();
    table_.MyRoundTimer->NowProccess = winner == kMatchGoesOn ? Step::NextHand : Step::MatchOver;
    table_.StartRoutine(WaitNGame(winner));
}

int HandEnd::HasFinishGame() const {
    const bool king = table_.At(0).IsKing;
    // A king hand ends the match at any count. Otherwise, with five hands to a match, three score
    // rows mean that it goes on.
    const bool last_hand = king || table_.HandsScored() >= table_.GameCountsOnlineIhale;
    return last_hand ? GetGameWinner(table_.MyCardMemory.MyScoreTable, king) : kMatchGoesOn;
}

// The queue stays blocked until the last trick has left the table, so no client deals early.
Routine HandEnd::WaitNGame(int winner) {
    co_await Finished(table_.MyFnc.ActiveTween);
    // Excuse needs the bid records that CloseMatch forgets, so it comes first.
    table_.HighBid.Excuse();
    table_.MyUIManager->HideWinnerMenu();
    table_.ShowScoreTable();
    table_.MyCardMemory.LastGameThrowCardList = table_.MyCardMemory.ThrowCardList;
    if (winner != kMatchGoesOn) CloseMatch(winner);
    table_.HandFinishComplate = false;
}

void HandEnd::CloseMatch(int winner) {
    table_.HighBid.Forget();
    table_.Deal.CheckhUserPointControl = false;
    table_.MyUIManager->HiddenAllArrow();
    if (table_.Is(Variant::Partners)) table_.Partner.Close();
    // The player's place is read from the score table, so the award goes out before NewMatch.
    SendAward();
    table_.MyCardMemory.NewMatch(table_.SeatCount());
    table_.ShowHandCounter();
    ShowWinner(winner);
    ShowAdvert();
    // A delayed call, since the next deal stops the table's routines and may come first.
    const auto gate = [this] { ReturnMenuZeroCoin(); };
    table_.Invoke(kCoinGateDelay, gate, "ReturnMenuZeroCoin");
    table_.IsUserReady = false;
}

void HandEnd::SendAward() {
    const MyServer& server = *table_.CMyServer;
    const int place = GetMyRoomRanking(table_.MyCardMemory.MyScoreTable, 0, table_.SeatCount());
    award_ = AwardFor(*server.Kind, place, table_.MaxRoomAward);
    // The award is not yet part of Coin. With 150 coins and an award of 200, CanPayEntry compares
    // 350 with the fee.
    balance_after_match_ = table_.Statics.Coin + award_;
    // ShowCoin returns early on an award of 0, so its panel opens here.
    if (award_ == 0) table_.MyUIManagerOnline->ShowWinnerCoinPanel(0);
    const MatchCoins coins{award_, server.CustomRoomName, table_.CustomMyGameCount - 1,
                           "GameWinnerSt" + QString::number(place)};
    table_.GetComponent<MyWebSocket>()->RemoveCoinWithReturnDirect(coins, true);
}

void HandEnd::ShowWinner(int winner) {
    UIManager& panels = *table_.MyUIManager;
    if (winner == kKingLost) {
        panels.ShowWinnerLoseMenu();
    } else if (winner == kKingWon) {
        panels.ShowWinnerKingMenu();
    } else {
        // Here the winner is a screen position, so it can index the player records.
        panels.ShowWinnerMenu(winner, table_.At(winner).Name, table_.MyRules.GameType);
    }
}

void HandEnd::ShowAdvert() {
    if (!table_.MyAds) return;
    table_.MyAds->ShowInterstitial();
    table_.Invoke(kNextAdvertDelay, [this] { table_.MyAds->RequestInterstitial(); });
}

bool HandEnd::CanPayEntry() const {
    // Until a match has closed there is no stored balance, and the current coins decide.
    return balance_after_match_.value_or(table_.Statics.Coin) >= GetMyEntryScore(table_.MaxRoomAward);
}

void HandEnd::ReturnMenuZeroCoin() {
    MyServer& server = *table_.CMyServer;
    // In a custom room, a player already marked ready stays even when short of coins.
    const bool rematch_began = server.Kind->custom && table_.IsOnlineReady;
    if (!CanPayEntry() && !rematch_began) server.Exit.LeaveRoom(lobby_message::TooFewCoins);
}

void HandEnd::ShowCoin() {
    if (award_ <= 0) return;
    // The amount is signed: an award goes in as a positive number, a loss in DownCoin as a
    // negative one.
    table_.CMyServer->Coins.SetUserCoinDown(award_);
    table_.MyUIManagerOnline->ShowWinnerCoinPanel(award_);
    table_.CP->YouWonCoin();
    table_.CP->TileSoundInvoke(kTileSoundDelay);
}

void HandEnd::DownCoin(std::int64_t change) {
    if (change >= 0) return;
    table_.CMyServer->Coins.SetUserCoinDown(change);
    table_.MyUIManagerOnline->ShowWinnerCoinPanel(change);
}

}  // namespace koz
