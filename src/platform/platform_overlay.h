#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"

namespace koz {

class Advert;
class Banner;
class Platform;

// Draws what the platform puts on the screen, in front of everything the game shows: the banner, full-screen
// adverts and the test-account chooser. Add it to a persistent object of its own.
class PlatformOverlay : public Component {
public:
    PlatformOverlay(Object& object, Platform& platform);

protected:
    void Update() override;
    // While something covers the game, the keys are not the game's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateBanner();
    void UpdateFullScreen();
    void UpdatePause();
    void UpdateChooser();
    void OpenChooser();
    void Back();

    Platform& platform_;
    // Each is null while it has nothing to show.
    Object* banner_ = nullptr;
    Object* full_screen_ = nullptr;
    Object* chooser_ = nullptr;
    std::weak_ptr<Banner> drawn_banner_;
    std::weak_ptr<Advert> drawn_advert_;
    std::optional<double> scale_before_pause_;
};

}  // namespace koz
