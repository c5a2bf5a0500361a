#pragma once

#include "engine/component.h"

// Components that fit a scene to the screen's shape, once, when it starts.
namespace koz {

// Stretches its world sprite over the camera's view. On a narrow table it also pulls the upper corners in.
class FullScreen : public Component {
public:
    using Component::Component;

    void ResizeSpriteToScreen(bool is_iphone_x);

private:
    void Awake() override { ResizeSpriteToScreen(false); }
    void PullCornersIn();
};

// Lets a canvas grow with the height of a very tall screen.
class ScaleIphoneStyle : public Component {
public:
    explicit ScaleIphoneStyle(Object& canvas) : ScaleIphoneStyle(canvas, 0.9, 0.85) {}

protected:
    ScaleIphoneStyle(Object& canvas, double tall_match, double taller_match)
        : Component(canvas), tall_match_(tall_match), taller_match_(taller_match) {}

private:
    void Awake() override;

    const double tall_match_;
    const double taller_match_;
};

// The same, about half as much.
class ScaleIphoneStyleStatic : public ScaleIphoneStyle {
public:
    explicit ScaleIphoneStyleStatic(Object& canvas) : ScaleIphoneStyle(canvas, 0.47, 0.43) {}
};

// Shrinks its panel on a narrow screen.
class UserInfoResizer : public Component {
public:
    using Component::Component;

private:
    void Start() override;
};

}  // namespace koz
