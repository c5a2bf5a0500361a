#pragma once

#include "core/card.h"
#include "engine/routine.h"

namespace koz {

class GameControllerOnline;
class Object;

// With three seats, the bid winner buries four cards and takes the four undealt ones.
class CardExchange {
public:
    explicit CardExchange(GameControllerOnline& table) : table_(table) {}

    // Lets the local player pick, if the contract is theirs.
    void Offer();
    // A tap on a card.
    void ChoiceTree(Object& card);
    // The OK button.
    void SetChangeCardSend();
    // The time is up: what the player has picked, and the robot's choice for the rest.
    void SetChangeCardSendRobot();

    bool Accepts(const Cards& buried) const;
    void Apply(const Cards& buried);

private:
    int Winner() const;
    Cards Picked() const;
    void CloseSelection();
    void Publish(const Cards& buried);
    Routine SetChangeTween(std::vector<Object*> cards);

    GameControllerOnline& table_;
};

}  // namespace koz
