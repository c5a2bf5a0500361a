#pragma once

#include "table/game_context.h"

namespace koz {

// The one way from taps, buttons and menus to the table controller of the same object. Add it after the
// controller: at an offline table its start deals the first hand.
class GameInit : public Component {
public:
    GameInit(Object& object, bool online) : Component(object), online_(online) {}

    void StartNewGame() { controller_->StartNewGame({}, {}); }
    bool SelectCard(Object& card);
    bool GetIsClicked() const { return controller_->isClicked; }
    void SetUserThink(int bid) { controller_->SetUserThink(bid); }
    void SetKing() { controller_->SetKing(); }
    void SetNormalPlay() { controller_->SetNormalPlay(); }
    void SetUserTrumpType(int suit) { controller_->SetUserTrumpType(suit); }
    void SetChangeCard(int seat) { controller_->SetChangeCard(seat); }
    void ShowScoreTable() { controller_->ShowScoreTable(); }
    void HideScoreTable() { controller_->HideScoreTable(); }
    void SetRules() { controller_->SetRules(); }
    void SetCustomOption() { controller_->SetCustomOption(); }

    bool GetIsBegin() const { return controller_->GetIsBegin(); }
    Variant GetGameType() const { return controller_->GetGameType(); }
    const CardMemory& GetMyCardMeMory() const { return controller_->MyCardMemory; }
    const Cards& GetLastGameThrowCardList() const { return GetMyCardMeMory().GetLastGameThrowCardList(); }
    const CardFaces& GetAllCardImage() const { return controller_->AllCardImg; }

private:
    void Awake() override;
    void Start() override;

    const bool online_;
    GameContext* controller_ = nullptr;
};

}  // namespace koz
