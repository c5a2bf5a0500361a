#pragma once

#include "engine/component.h"

// Components for trying things out. No shipped scene carries them; add one to an object to use it.
namespace koz {

// Sizes the camera so that a sprite's pixel is a screen pixel.
class PerfectPixel : public Component {
public:
    using Component::Component;

    double PixelsPerUnit = 100;

protected:
    void Start() override;
};

// On a sprite named by a number n: turns "MySap" + n to the n-th angle of a fan that ends at the screen's
// edge.
class MoveObject : public Component {
public:
    using Component::Component;

protected:
    void Start() override;
};

// Fans the sprites tagged "Player" across the screen and hangs them under "User1", at the bottom.
class NewPos : public Component {
public:
    using Component::Component;

protected:
    void Start() override;
};

// Logs the screen's top-right corner and its own position in every frame.
class silposs2 : public Component {
public:
    using Component::Component;

protected:
    void Update() override;
};

// Starts the advert network's client with `initialize` and logs when that has completed.
class silsonxreklam : public Component {
public:
    using Initialize = std::function<void(const QObject* owner, std::function<void()> completed)>;

    silsonxreklam(Object& object, Initialize initialize)
        : Component(object), initialize_(std::move(initialize)) {}

protected:
    void Start() override;

private:
    Initialize initialize_;
};

}  // namespace koz
