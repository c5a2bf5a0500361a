#pragma once

#include "core/robot_turn.h"
#include "engine/component.h"

namespace koz {

class GameContext;
class TableCard;

// The robots of an offline table. Online the turn clock moves for them, with core/robot_turn.h.
class RobotPlay : public Component {
public:
    using Component::Component;

    // Weighs the seat's hand and marks the cards that it would bury. `deck_text` is for error reports.
    RobotBid GetThinkGenerate(int seat, bool online, const QString& deck_text = {});
    Event<int, RobotBid> BidMade;  // With the seat.

    // Leads or follows for the seat: calls `play` with its card once the last card has landed.
    void Choose(int seat, std::function<void(TableCard&)> play);

private:
    void Awake() override;
    Routine TweenObj(TableCard* card, std::function<void(TableCard&)> play);

    GameContext* table_ = nullptr;
};

}  // namespace koz
