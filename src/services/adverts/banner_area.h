#pragma once

#include <QString>

#include "table/banner_shift.h"

namespace koz {

class Engine;
class Object;
struct Screen;

// The values of `MyStatic::LargeBanner`.
namespace banner_mode {
constexpr int kNormal = 0;
constexpr int kLarge = 5;
constexpr int kLargeAdaptive = 6;
}  // namespace banner_mode

// What the stored settings remember of the banner, so that the next start lays the strip out at once.
// The mode is under `kBannerModeKey`.
namespace banner_setting {
constexpr auto kHeight = "largebsize";
constexpr auto kNormal = "l1";
constexpr auto kLarge = "l5";
constexpr auto kLargeAdaptive = "l6";
}  // namespace banner_setting

// The banner's height in density-independent units.
int ScreenDpiToBannerSizeCalculate(const Screen& screen);
// The same in pixels, going by a whole number of pixels per unit.
int CalculateBannerHeight(const Screen& screen);

// The strip at the bottom of the screen in which the banner sits. While it shows, the screens keep clear of
// it. Its measures are pixels.
class BannerArea {
public:
    enum class Fit { Standard, Measured };

    // Creates the strip, hidden, under `parent`.
    explicit BannerArea(Object& parent);

    void SetShown(bool shown);
    bool IsShown() const;
    // Makes room for a standard banner of the `banner_mode` `type`, or for one measured at `size` pixels.
    void ReResizeBannerCovered(Fit fit, int type, double size);
    // A text that is no colour changes nothing.
    void ChangeBG(const QString& color);

private:
    void Lay(double height, double line_parts);
    void Reserve();

    Engine& engine_;
    Object& canvas_;
};

}  // namespace koz
