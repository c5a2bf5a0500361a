#include "table/game_init.h"

namespace koz {

void GameInit::Awake() {
    controller_ = GetComponent<GameContext>();
    Bind("ShowScoreTableButton", [this] { ShowScoreTable(); });
    Get("ScoreBoard").Get("Close").OnClick(this, [this] { HideScoreTable(); });
    // Online the exchange is a move of the room, which that table binds itself.
    if (!online_) Bind("ChoiceTreeButton", [this] { SetChangeCard(0); });
}

void GameInit::Start() {
    if (!online_) StartNewGame();
}

bool GameInit::SelectCard(Object& card) {
    controller_->isClicked = true;
    controller_->SelectCard(card);
    return true;
}

}  // namespace koz
