#pragma once

#include "core/deck.h"
#include "core/table_state.h"
#include "table/my_function.h"
#include "table/table_card.h"

namespace koz {

class GetUserCard;
class RobotPlay;
class SwipeDetector;
class TableAdverts;
class UIManager;

// The base of the offline and the online table controller: owns a table's state, knows the components beside
// it, and declares the hooks through which taps, menus and the room drive the table.
class GameContext : public Component {
public:
    GameContext(Object& object, MyStatic& statics, Variant variant);

    // Clears what the last hand left. Overrides run it first. The arguments are for online tables.
    virtual bool StartNewGame(const Players& online_users, const QString& card_list);
    virtual bool SelectCard(Object& /*card*/) { return true; }
    virtual void SetUserThink(int /*bid*/) {}
    virtual void SetUserTrumpType(int /*suit*/) {}
    virtual void ShowScoreTable() {}
    virtual void HideScoreTable() {}
    virtual bool GetIsBegin() const { return IsBeginGame; }
    virtual Variant GetGameType() const { return MyRules.GameType; }
    virtual void SetKing() {}
    virtual void SetNormalPlay() {}
    virtual void SetRules() {}
    virtual void SetCustomOption() {}
    virtual void SetChangeCard(int /*seat*/) {}

    // A player who has no seat yet sees the table from the first.
    TableState State() {
        return {MyRules, MyCardMemory, AllUsers.AllUser, Statics, std::max(NetWorkUserID, 1) - 1};
    }

    MyStatic& Statics;
    Rules MyRules;
    CardMemory MyCardMemory;
    CardList52 AllCard;
    PlayerRandom AllUsers;
    CardFaces AllCardImg;
    MyFunction MyFnc;

    // Set in `Awake`.
    GetUserCard* UserCard = nullptr;
    RobotPlay* MyRobotPlayer = nullptr;
    UIManager* MyUIManager = nullptr;
    CardProperties* CP = nullptr;
    SwipeDetector* MySwipe = nullptr;
    TableAdverts* MyAds = nullptr;  // Set in `Start`; null in a game without adverts.

    int NetWorkUserID = 1;           // The local player's seat, counted from 1; online -1 until seated.
    bool MeAutoPlay = false;         // Robots play the local seat too.
    int ThinkUserQueueContinue = 0;  // Bids made so far.
    bool IstreeCard = true;          // False while taps pick the cards of the exchange.
    bool IsBeginGame = false;        // Bids, trump and exchange are done.
    bool IsShowScoreTable = false;   // Taps on cards are refused meanwhile.
    bool isClicked = false;          // A tap is being handled; `SelectCard` clears it.

protected:
    // Overrides run these first.
    void Awake() override;
    void Start() override;

    // Greys the cards that the seat may not play now, and only those.
    void IsAvailableCardShow(int seat);
    void ClearCardShow(int seat);
    // Picks a card for the exchange or puts it back. The button is ready when exactly four are picked.
    void ChoiceTree(TableCard& card);
    std::vector<TableCard*> PickedCards(int seat) const;
};

}  // namespace koz
