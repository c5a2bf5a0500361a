/*
 * Looks at the table and makes at most one tap per call of `Act`, chosen by what is on show: an
 * advert first, then the score board, then the cards once the game has begun, and before that the
 * panels for bids, king, trump and exchange. An empty outcome can mean that there is nothing to
 * tap yet, so `PlayUntil` waits a little and asks again, while a failure ends it. Bid buttons are
 * also listened to, which is how `BidTapping` and `BidTaken` get their values.
 */
#include "harness/seat_player.h"

#include "table/game_context.h"
#include "table/hand_layout.h"
#include "table/ui_manager.h"

namespace koz {
namespace {

constexpr double kGlanceSeconds = 0.1;

// Its own hand, or its partner's when that lies open across the table for it to play.
bool PlaysSeatToMove(GameContext& table) {
    const int seat = table.Statics.UserQueue;
    if (seat < 0 || seat >= std::ssize(table.AllUsers.AllUser)) return false;
    const int position = table.State().PositionOf(seat);
    const bool own_side =
        position == 0 || (position == GetMyPartnerId(0) && table.UserCard->IsOnScreen(seat));

    return own_side && table.MyCardMemory.UserTypeList[seat] == SeatKind::Player && !table.MeAutoPlay;
}

bool IsAtHome(const TableCard* card) {
    return QLineF(card->GetObject().Position(), card->FirstPos).length() < 0.01;
}

}  // namespace

SeatPlayer::SeatPlayer(Driver& driver) : driver_(driver) {
    // The set holds addresses, and a button of the new scene may get the address of an old one; it
    // would then go unwatched.
    driver.GetEngine().SceneLoaded.Listen(&watching_, [this](const QString&) { watched_.clear(); });
}

Outcome SeatPlayer::Act() {
    auto* table = driver_.GetEngine().FindComponent<GameContext>();
    if (!table) return {};
    if (driver_.Shown("AdvertClose")) return driver_.Tap("AdvertClose");
    // An active score board ends the look even when it is to stay open, so nothing else is tapped
    // meanwhile.
    if (table->MyUIManager->ScoreBoard.IsActive())
        return ClosesScoreBoard && !driver_.Shown("WinnerPanel") ? driver_.Tap("ScoreBoard/Close")
                                                                 : Outcome{};
    if (table->IsBeginGame)
        return !table->Statics.TweenComplate && PlaysSeatToMove(*table) ? TapCard(*table) : Outcome{};
    if (driver_.Shown("ButtonPanel")) return TapBid();
    if (driver_.Shown("KingPanel")) return driver_.Tap(King ? "King" : "Normal");
    if (driver_.Shown("TrumpButtonPanel")) return driver_.Tap("T" + QString::number(Trump));
    return driver_.Shown("ChoiceTreeButton") ? TapExchange(*table) : Outcome{};
}

Outcome SeatPlayer::PlayUntil(const std::function<bool()>& condition, double timeout) {
    const double end = driver_.GetEngine().RealTime() + timeout;
    while (!condition()) {
        if (driver_.GetEngine().RealTime() > end) return {"the table did not get there in time"};
        if (const Outcome acted = Act(); !acted) return acted;
        // The tap alone may have met the condition; then no more time is let pass.
        if (!condition()) driver_.Wait(kGlanceSeconds, kGlanceSeconds);
    }
    return {};
}

Outcome SeatPlayer::TapBid() {
    Object* button = driver_.Find("ButtonPanel/" + QString::number(Bid));
    if (!button || !button->IsInteractable()) button = driver_.Find("ButtonPanel/Pas");
    if (!button) return {"the bids offer no pass"};
    Watch(*button);
    return driver_.Tap(*button);
}

// A tap reaches the table in the phone's next frame, which hides the bids as it takes one.
void SeatPlayer::Watch(Object& button) {
    // A second pair of listeners on the same button would report each bid twice.
    if (!watched_.insert(&button).second) return;
    const int bid = button.Name().toInt();  // The pass is not a number.
    button.Signal("pressed").Listen(&watching_, [this, bid] { BidTapping.Emit(bid); });
    button.OnClick(&watching_, [this, &button, bid] {
        // If the button's panel is still active after the click, the table has not taken the bid.
        if (!button.Parent()->IsActive()) BidTaken.Emit(bid);
    });
}

Outcome SeatPlayer::TapExchange(GameContext& table) {
    if (driver_.Find("ChoiceTreeButton")->IsInteractable()) return driver_.Tap("ChoiceTreeButton");
    // One card is tapped per call, until the button above becomes interactable. The first
    // candidate is waited for while it moves, not passed over for the next one.
    for (TableCard* card : table.UserCard->HandOf(table.State().local_seat)) {
        if (!card->IsSelected && card->Type != Trump)
            return IsAtHome(card) ? driver_.Tap(card->GetObject()) : Outcome{};
    }
    return {"there is nothing but trumps to bury"};
}

// The highest card that may be played, once the hand has come to rest.
Outcome SeatPlayer::TapCard(GameContext& table) {
    std::vector<TableCard*> hand = table.UserCard->HandOf(table.Statics.UserQueue);
    // While any card of the hand is still moving, the tap is put off to a later call.
    if (hand.empty() || !std::ranges::all_of(hand, IsAtHome)) return {};
    std::erase_if(hand, [&](const TableCard* card) { return !MayPlay(table.State(), card->Card()); });
    ++CardsPlayed;
    return driver_.Tap(std::ranges::max(hand, {}, &TableCard::Values)->GetObject());
}

}  // namespace koz
