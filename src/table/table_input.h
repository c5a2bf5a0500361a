#pragma once

#include "engine/component.h"

// What turns a player's touches into calls on the table's facade.
namespace koz {

class GameInit;

// Hands the frontmost card under a tap to the facade beside it. A panel or the banner shields the cards.
class MouseClick : public Component {
public:
    using Component::Component;

private:
    void Update() override;
};

// A fast horizontal swipe deals a new hand, while the component is enabled.
class SwipeDetector : public Component {
public:
    using Component::Component;

private:
    void Update() override;

    QPointF start_position_;
    double start_time_ = 0;
};

// On a button whose name is its answer: a bid, "Pas", "King", "Normal", or "T" and a suit.
class ButtonClickEvent : public Component {
public:
    explicit ButtonClickEvent(Object& button);

private:
    void OnClick();
};

// Adds a button for `bid` to a panel.
enum class BidLook { Plain, High, Pass };
Object& AddBidButton(Object& panel, int bid, BidLook look);

// Fills "ButtonPanel" with every bid of a 13-card hand, for a table that has no range of its own.
class ChoiceButton : public Component {
public:
    using Component::Component;

private:
    void Awake() override;
};

}  // namespace koz
