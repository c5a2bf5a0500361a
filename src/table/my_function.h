#pragma once

#include "table/my_do_tween.h"

namespace koz {

// Throws a hand's cards, each above the earlier ones, and remembers the motion that the next move waits for.
// Positions are those of `MyDoTween`.
class MyFunction {
public:
    explicit MyFunction(MyStatic& statics) : statics_(statics) {}

    void NewHand(int seat_count);
    // Gives the card its place in the trick. Call it before the card is thrown.
    void AddThrowCardGameObject(Object& card);

    Tween TweenOneCard(Object* card, bool shrink, int player);
    Tween TweenOneCardOnline(Object* card, double scale, int player, bool is_temp);
    // For the card that completes the trick.
    Tween TweenAllCard(Object& card, int winner, bool shrink, int player);
    Tween TweenAllCardOnline(Object& card, int winner, double scale, int player, bool is_temp);

    int TotalCardThrowNumber = 0;
    Tween ActiveTween;
    CardObjects ThrowAllCard;  // The current trick, in play order.

private:
    MyDoTween* BringToFront(Object* card);

    MyStatic& statics_;
};

}  // namespace koz
