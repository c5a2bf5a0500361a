#pragma once

#include "engine/component.h"

namespace koz {

class GameControllerOnline;

// On the ready button: counts down on its label while it is shown. A player who lets the time run out is
// removed from the room.
class CountdownTimerButton : public Component {
public:
    CountdownTimerButton(Object& button, GameControllerOnline& table);

    void ReadyCountDown();
    int GetLeftSeconds() const;
    void ShowErrorMessage();

private:
    void Update() override;
    void RemovePlayer();

    GameControllerOnline& table_;
    double timer_ = 0;
    bool is_counting_ = false;
};

// On the score board, which hides the table: the seconds that the local player has left to act.
class MyBoardTimer : public Component {
public:
    MyBoardTimer(Object& text, const GameControllerOnline& table) : Component(text), table_(table) {}

private:
    void Update() override;
    QString SecondsLeft() const;

    const GameControllerOnline& table_;
};

}  // namespace koz
