#pragma once

#include "table/game_context.h"

namespace koz {

class TextManager;

// Runs a match at an offline table, where the local player has seat 0 and robots the others.
class GameController : public GameContext {
public:
    GameController(Object& object, MyStatic& statics, Variant variant, bool autoplay);

    bool StartNewGame(const Players& online_users, const QString& card_list) override;
    bool SelectCard(Object& card) override;
    void SetUserThink(int bid) override;
    void SetUserTrumpType(int suit) override;
    void ShowScoreTable() override;
    void HideScoreTable() override;
    void SetKing() override;
    void SetNormalPlay() override;
    void SetRules() override;
    void SetCustomOption() override;
    void SetChangeCard(int seat) override;

    // Whether the table waits for a tap on a card of the seat to move.
    bool AwaitsCard() const { return IsBeginGame && !IsRobot(Statics.UserQueue); }

    Event<> HandDealt;   // Before the first bid.
    Event<> HandScored;  // Before the first bidder moves on.

private:
    void Awake() override;
    void Start() override;

    Players& Seats() { return AllUsers.AllUser; }
    bool Is(Variant variant) const { return MyRules.GameType == variant; }
    bool IsRobot(int seat) const {
        return MeAutoPlay || MyCardMemory.UserTypeList.at(seat) == SeatKind::Robot;
    }
    int HandsScored() const { return std::ssize(MyCardMemory.MyScoreTable.front().Value); }
    int HandsInMatch() const;
    void Deal();

    // game_controller_bidding.cpp
    void RobotPlayerThink(int seat);
    void AskForBid(int highest_so_far);
    void ShowBigUserArrow();
    void WhoBigSay();
    void SettleRobotContract(int winner);
    void SettleLocalContract();
    void AfterKingChoice();
    void PartnerOpenCard();
    Routine FinishExchange(CardObjects taken_up, int seat);

    // game_controller_play.cpp
    void IsBegin();
    void StartTurn();
    void ShowPlayHints();
    bool SelectCardValidation(TableCard& card);
    void Play(TableCard& card);
    void End();
    Routine WaitNewGame();
    void CloseScoredHand();
    void EndMatch(int winner);

    TextManager* texts_ = nullptr;
    // Who plays the local side when the partner wins the contract.
    SeatKind partner_play_ = SeatKind::Player;
    bool hand_scored_ = false;  // and the end of the match not yet looked for
    bool hand_end_score_show_ = true;
    bool throw_helper_ = true;
};

}  // namespace koz
