/*
 * Keeps the current trick's cards and the tween of the latest move, and passes each throw on to
 * the card's own MyDoTween. A card's slot in ThrowAllCard comes from the counter that MyDoTween
 * raises.
 */
#include "table/my_function.h"

#include "core/my_static.h"

namespace koz {
namespace {

constexpr int kAboveTheHands = 1000;

}  // namespace

void MyFunction::NewHand(int seat_count) {
    TotalCardThrowNumber = 0;
    ThrowAllCard.assign(seat_count, nullptr);
}

void MyFunction::AddThrowCardGameObject(Object& card) {
    ThrowAllCard.at(statics_.ThrowCardNumberQueue) = &card;
}

MyDoTween* MyFunction::BringToFront(Object* card) {
    MyDoTween* motion = card ? card->GetComponent<MyDoTween>() : nullptr;
    // The count runs on across tricks until NewHand, so cards get 1001, 1002 and so on.
    if (motion) card->SetSortingOrder(kAboveTheHands + ++TotalCardThrowNumber);
    return motion;
}

Tween MyFunction::TweenOneCard(Object* card, bool shrink, int player) {
    if (MyDoTween* motion = BringToFront(card)) ActiveTween = motion->MyTweenStart(shrink, player);
    return ActiveTween;
}

Tween MyFunction::TweenOneCardOnline(Object* card, double scale, int player, bool is_temp) {
    // With is_temp no new tween starts, so value_or keeps the one stored earlier.
    if (MyDoTween* motion = BringToFront(card))
        ActiveTween = motion->MyTweenStartOnline(scale, player, is_temp).value_or(ActiveTween);
    return ActiveTween;
}

Tween MyFunction::TweenAllCard(Object& card, int winner, bool shrink, int player) {
    // The trick is collected from ThrowAllCard, so the closing card must have been added too, or
    // it stays on the table.
    if (MyDoTween* motion = BringToFront(&card))
        ActiveTween = motion->MySetWin(ThrowAllCard, winner, shrink, player);
    return ActiveTween;
}

Tween MyFunction::TweenAllCardOnline(Object& card, int winner, double scale, int player, bool is_temp) {
    if (MyDoTween* motion = BringToFront(&card))
        ActiveTween = motion->MySetWinOnline(ThrowAllCard, winner, scale, player, is_temp);
    return ActiveTween;
}

}  // namespace koz
