#pragma once

#include "engine/component.h"

// Aids for development. The section [debug] of the operator's settings switches them on.
namespace koz {

// Adds those that are switched on to a scene.
void AddDebugTools(Object& camera);

// A panel with a log text and a button that drops the connection to the room service.
class MyDebugger : public Component {
public:
    explicit MyDebugger(Object& camera);

    void ShowDebugger() { panel_.Show(); }
    void HideDebugger() { panel_.Hide(); }
    void ClearMyDebugger() { panel_.Get("LogText").SetText({}); }
    void DisconnectTest();

private:
    Object& panel_;
};

// T pauses the game, U resumes it and N saves a screen capture.
class TakeScreenShot : public Component {
public:
    using Component::Component;

protected:
    void Update() override;

private:
    int counter_ = 250;
};

// Shows the smoothed frame time at the top left.
class Fps : public Component {
public:
    explicit Fps(Object& camera);

protected:
    void Update() override;

private:
    Object& text_;
    double frame_time_ = 0;
};

// Spins its object.
class MyCountDown : public Component {
public:
    using Component::Component;

protected:
    void Update() override;
};

}  // namespace koz
