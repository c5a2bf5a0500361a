// The offline table's set-up, options and deal.
#include "table/game_controller.h"

#include "engine/engine.h"
#include "table/card_properties.h"
#include "table/hand_layout.h"
#include "table/options.h"
#include "table/table_services.h"
#include "table/text_manager.h"
#include "table/ui_manager.h"

namespace koz {

GameController::GameController(Object& object, MyStatic& statics, Variant variant, bool autoplay)
    : GameContext(object, statics, variant) {
    MeAutoPlay = autoplay;
}

void GameController::Awake() {
    GameContext::Awake();
    texts_ = GetComponent<TextManager>();
}

void GameController::Start() {
    // The lead rule and the partner setting are read here before any hand is dealt. IsBeginGame is
    // still false, so no play hints are shown yet.
    SetRules();
    texts_->GenerateUserIcon(AllUsers.MyUserNameList.PlayerGender);
    GameContext::Start();
    if (auto* rooms = GetEngine().FindComponent<RoomServiceExit>()) rooms->LeaveRoomService();
}

int GameController::HandsInMatch() const { return option::GameCounts.Get(GetEngine().Settings()); }

// Can also run in the middle of a hand: it rebuilds its values from the settings and the cards
// thrown so far, then refreshes the hints if a tap is awaited.
void GameController::SetRules() {
    const StoredSettings& settings = GetEngine().Settings();
    MyRules.TrumpStyle = option::TrumpLeadOf(settings, MyRules.GameType);
    // Worked out from the cards on record, so that a change of options during a hand doesn't
    // forget that a trump has already been played.
    const bool trump_played = IsBeginGame && GetCardTotal(Statics.TrumpCard, MyCardMemory.ThrowCardList) > 0;
    MyRules.FirstTrumpThrow = MyRules.TrumpStyle == TrumpLead::Free || trump_played;
    // In this option and the two below, a stored 0 is the first choice: the player plays the
    // partner's side, the scores are shown, and the helper is on.
    partner_play_ = option::PartnerPlay.Get(settings) == 0 ? SeatKind::Player : SeatKind::Robot;
    hand_end_score_show_ = option::HandEndScoreShow.Get(settings) == 0;
    throw_helper_ = option::ThrowHelper.Get(settings) == 0;
    if (AwaitsCard()) ShowPlayHints();
    texts_->SetCurrentGameCountText(HandsScored(), HandsInMatch());
}

void GameController::SetCustomOption() {
    NameList& names = AllUsers.MyUserNameList;
    names.UpdateUserProfile(option::Profiles(GetEngine().Settings()));
    for (int seat = 0; seat < std::ssize(Seats()); ++seat) {
        Seats()[seat].Name = names.GetUserName(seat);
        texts_->SetCustomUserSplitText(seat, Seats()[seat].Name);
    }
    texts_->GenerateUserIcon(names.PlayerGender);

    CP->ThrowModeGenerate();
    CP->GameCardPosGenerate(MyRules.TotalUserCount);
    if (Is(Variant::Partners)) UserCard->MakeRoomForOpenHand(GetMyPartnerId(MyRules.GameOwner));

    // The new faces must be in place before the cards on the table are told to change their
    // images.
    AllCardImg = CardFaces::Chosen(GetEngine());
    UserCard->ChangeAllCardImage();
    MyUIManager->SetBackgroundColor();
}

bool GameController::StartNewGame(const Players& online_users, const QString& card_list) {
    // Must come before the base class clears the hand, since it still reads the King flag, the
    // scores and the thrown cards.
    CloseScoredHand();
    GameContext::StartNewGame(online_users, card_list);
    MyRules.Init(MyRules.TrumpStyle == TrumpLead::Free);
    // The first bidder is carried over from the last table, which may have had more seats.
    Statics.SideUser = std::clamp(Statics.SideUser, 0, MyRules.TotalUserCount - 1);
    MyUIManager->ShowAllUserTab();
    MyUIManager->MarkAwaitedSeat(kNoSeat);
    if (!Is(Variant::Spades)) MyUIManager->ShowArrow(Statics.SideUser);
    texts_->SetCurrentGameCountText(HandsScored(), HandsInMatch());
    texts_->InitTextColor();
    Deal();
    // Bidding starts at the first bidder. If the local player's turn comes, this call returns and
    // SetUserThink takes the bidding on later.
    RobotPlayerThink(Statics.SideUser);
    return true;
}

void GameController::Deal() {
    QRandomGenerator& random = GetEngine().Random();
    // Shuffles and deals again until Control accepts the hands; nothing is drawn on the table
    // before that.
    do {
        AllCard.Init(random);
        AllUsers.Init(MyRules.TotalUserCount, AllCard, random);
    } while (!AllUsers.Control());
    texts_->ClearText(Seats());
    UserCard->CardGeneratePos(GetUserCard::kEverySeat, true);
    if (Is(Variant::ThreeSeats)) UserCard->CreateNullCard();
    // Emitted after the cards are laid out but before StartNewGame opens the bidding, so listeners
    // see a complete deal without bids.
    HandDealt.Emit();
}

}  // namespace koz
