#pragma once

#include "online_table/bidding.h"
#include "online_table/card_exchange.h"
#include "online_table/card_play.h"
#include "online_table/connection_watch.h"
#include "online_table/dealing.h"
#include "online_table/forced_moves.h"
#include "online_table/hand_end.h"
#include "online_table/high_bids.h"
#include "online_table/partner_hand.h"
#include "online_table/seat_order.h"
#include "online_table/stand_ins.h"
#include "services/menus.h"
#include "session/table_links.h"
#include "table/game_context.h"

namespace koz {

class InRoomRoundTimer;
class MyServer;
class TextManagerOnline;
class UIManagerOnline;

// The stored setting with the page at which the lobby opens its variants: that of the last table.
inline constexpr auto kCarouselPageKey = "DefaultStartP";

// The controller of an online table, made of one member for each duty. A tap or a button only publishes a
// move. The hand changes when the room echoes it, so every client holds the same hand.
//
// Hands, the turn and who plays a seat are kept by seat. Bids, tricks, names, the contract and the score
// rows are kept by screen position, which counts from the local player. A `seat` counts from 0 and a `user`
// from 1.
class GameControllerOnline : public GameContext, public MatchTable, public AwardDisplay {
public:
    GameControllerOnline(Object& object, MyStatic& statics, Variant variant);

    // ---- What the player does ----

    bool SelectCard(Object& card) override;
    void SetUserThink(int bid) override { Bids.SetUserThink(bid); }
    void SetUserTrumpType(int trump) override { Bids.SetUserTrumpType(trump); }
    void SetKing() override { Bids.DeclareKing(true); }
    void SetNormalPlay() override { Bids.DeclareKing(false); }
    void ShowScoreTable() override;
    void HideScoreTable() override;
    // Closes the score board, an advert that still has the screen, a seat's menu and the friends drawer,
    // which would hide the controls.
    void ClearCovers();
    // The ready button.
    void IsReady();
    // The sit-down slot at a screen position.
    void SitDown(int position);

    // ---- What the session does ----

    bool AcceptsBid(int user, int bid) const override { return Bids.Accepts(user - 1, bid); }
    bool AcceptsCard(const MyCard& card) const override { return Play.Accepts(card); }
    bool AcceptsExchange(const Cards& buried) const override { return Exchange.Accepts(buried); }
    void StartNewGame(const CardList52& deck) override { Deal.Apply(deck); }
    bool StartNewGame(const Players& ignored, const QString& deal_string) override;
    void SetOnlineUserThink(int user, int bid) override { Bids.Apply(user - 1, bid); }
    void SetOnlineUserTrump(int trump) override { Bids.ApplyTrump(trump); }
    void ChangeCardSelecter(const Cards& buried) override { Exchange.Apply(buried); }
    void SelectCardOnline(const MyCard& card) override { Play.Apply(card); }
    void ShowWaitingSeats() override;
    void ClearUserProfile(int user) override { Robots.ClearUserProfile(user - 1); }
    void ClearUserActivity(int user, bool lost) override { Robots.ClearUserActivity(user - 1, lost); }
    void StopPlaying() override { StopAllRoutines(); }

    void ShowCoin() override { Result.ShowCoin(); }
    void SetRules() override { ShowHandCounter(); }

    // ---- Shared by the duties ----

    using GameContext::ChoiceTree;
    using GameContext::ClearCardShow;
    using GameContext::IsAvailableCardShow;
    using GameContext::PickedCards;

    int MySeat() const { return NetWorkUserID - 1; }
    bool Is(Variant variant) const { return MyRules.GameType == variant; }
    int SeatCount() const { return MyRules.TotalUserCount; }
    // The record that holds the bid, tricks and name of a screen position.
    MyUserStr& At(int position) { return AllUsers.AllUser.at(position); }
    int HandsScored() const { return static_cast<int>(MyCardMemory.MyScoreTable.front().Value.size()); }
    // Gives the seat the turn: its clock, an empty timer bar and the arrow.
    void PassTurnTo(int seat);
    void ShowHandCounter();

    SeatOrder Seats;
    Dealing Deal{*this};
    Bidding Bids{*this};
    HighBids HighBid{*this};
    PartnerHand Partner{*this};
    CardExchange Exchange{*this};
    CardPlay Play{*this};
    ForcedMoves Forced{*this};
    StandIns Robots{*this};
    HandEnd Result{*this};

    int GameCountsOnlineIhale = 0;  // Hands in a match.

    // The neighbours, known from `Awake` on.
    MyServer* CMyServer = nullptr;
    InRoomRoundTimer* MyRoundTimer = nullptr;
    UIManagerOnline* MyUIManagerOnline = nullptr;
    TextManagerOnline* MyTextManagerOnl = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { watch_.Tick(); }

private:
    QString ReadRoomRules();
    void OfferTurnAgain();

    ConnectionWatch watch_{*this};
    QString entry_error_;
};

}  // namespace koz
