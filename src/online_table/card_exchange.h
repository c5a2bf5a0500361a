#pragma once

#include "core/card.h"
#include "table/my_do_tween.h"

namespace koz {

class GameControllerOnline;

// With three seats, the bid winner buries four cards and takes the four undealt ones.
class CardExchange {
public:
    explicit CardExchange(GameControllerOnline& table) : table_(table) {}

    // Lets the local player pick, if the exchange is theirs to make now.
    void Offer();
    // The OK button.
    void SetChangeCardSend();
    // The time is up: what the player has picked, and the robot's choice for the rest.
    void SetChangeCardSendRobot();

    bool Accepts(const Cards& buried) const;
    void Apply(const Cards& buried);

private:
    int Winner() const;
    bool IsDue() const;
    Cards Picked() const;
    void CloseSelection();
    void Publish(const Cards& buried);
    void ReportMissing(const CardObjects& taken_up) const;
    Routine SetChangeTween(CardObjects taken_up);

    GameControllerOnline& table_;
};

}  // namespace koz
