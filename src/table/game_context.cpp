/*
 * Holds what both kinds of table share: the wiring of the components, the clearing between hands,
 * and the greying and picking of cards. The constructor prepares the match memory and the names,
 * Awake looks up the neighbouring components, and Start and the later methods rely on those
 * pointers. StartNewGame resets the state of a hand but deals nothing; that is left to the
 * overrides.
 */
#include "table/game_context.h"

#include "engine/engine.h"
#include "table/card_properties.h"
#include "table/hand_layout.h"
#include "table/options.h"
#include "table/robot_play.h"
#include "table/table_input.h"
#include "table/table_services.h"
#include "table/ui_manager.h"

namespace koz {

GameContext::GameContext(Object& object, MyStatic& statics, Variant variant)
    : Component(object),
      Statics(statics),
      MyRules(variant),
      AllCardImg(CardFaces::Chosen(GetEngine())),
      MyFnc(statics) {
    MyCardMemory.NewMatch(MyRules.TotalUserCount);
    MyFnc.NewHand(MyRules.TotalUserCount);
    AllUsers.MyUserNameList.Init(option::Profiles(GetEngine().Settings()), GetEngine().Random());
}

void GameContext::Awake() {
    UserCard = GetComponent<GetUserCard>();
    MyRobotPlayer = GetComponent<RobotPlay>();
    MyUIManager = GetComponent<UIManager>();
    CP = GetComponent<CardProperties>();
    MySwipe = GetComponent<SwipeDetector>();
}

void GameContext::Start() {
    MyUIManager->IconCustomization();
    MyAds = GetEngine().FindComponent<TableAdverts>();
    if (MyAds && Statics.ShowXtype == "0") MyAds->SetAdCanvas(false);
    MyUIManager->GenerateTrumpButton(BidRangeOf(MyRules.GameType));
}

bool GameContext::StartNewGame(const Players&, const QString&) {
    // Routines are stopped before the state is cleared, so that none left from the last hand goes
    // on to act on the new one.
    MyRobotPlayer->StopAllRoutines();
    StopAllRoutines();
    ThinkUserQueueContinue = 0;
    Statics.Init();
    IstreeCard = true;
    IsBeginGame = false;
    MyCardMemory.NewHand();
    MyFnc.NewHand(MyRules.TotalUserCount);
    MyUIManager->HideKingPanel();
    MyUIManager->ClearThinkButton();
    MyUIManager->HideTrumpButtonPanel();
    MyUIManager->ChoiceTreeHide();
    MyUIManager->ChoiceTreeDisable();
    return true;
}

void GameContext::IsAvailableCardShow(int seat) {
    const Cards unplayable = UnplayableCards(State(), seat);
    // Sets the grey of each card both ways, so a card greyed earlier is lit again once it may be
    // played.
    for (TableCard* card : UserCard->HandOf(seat))
        card->SetGreyed(GetCard(card->Type, card->Values, unplayable));
}

void GameContext::ClearCardShow(int seat) {
    for (TableCard* card : UserCard->HandOf(seat)) card->SetGreyed(false);
}

std::vector<TableCard*> GameContext::PickedCards(int seat) const {
    std::vector<TableCard*> cards = UserCard->HandOf(seat);
    std::erase_if(cards, [](const TableCard* card) { return !card->IsSelected; });
    return cards;
}

void GameContext::ChoiceTree(TableCard& card) {
    // Counts afresh at each call, because the tap below changes the number of picked cards between
    // the two checks.
    const auto is_full = [&] { return std::ssize(PickedCards(card.Seat())) == kExchangeSize; };
    // With four cards picked, a tap on a fifth does nothing, while a tap on a picked one still
    // puts it back.
    if (card.IsSelected || !is_full()) card.SetPicked(!card.IsSelected);
    if (is_full()) {
        MyUIManager->ChoiceTreeEnable();
    } else {
        MyUIManager->ChoiceTreeDisable();
    }
}

}  // namespace koz
