/*
 * Works out how high the banner strip must be and lays out its canvas. The constructor starts with
 * a standard strip and lays it out again if the stored settings name a large mode. Height changes
 * go through Lay, and both Lay and SetShown end in Reserve, which tells the stage how much of the
 * bottom to keep free.
 */
#include "services/adverts/banner_area.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/markup.h"

namespace koz {
namespace {

// At 160 dots per inch one unit is one pixel, and at 480 it is three.
constexpr double kUnitDpi = 160;
constexpr int kTallUnits = 90, kNormalUnits = 50, kLowUnits = 32, kLargeUnits = 100;

// The gap above the banner and the line are so many parts of the screen's height.
constexpr int kGapWhole = 2320, kStartGap = 80, kResizedGap = 112;
constexpr double kLineWhole = 2280, kLine = 10, kResizedLine = 12;

constexpr double kUnmeasuredPixels = 300;
constexpr double kMeasuredGapPixels = 12;

// On a screen 2400 pixels high at 480 dpi, 90 units give 270 pixels and a gap of 80 parts gives 80
// * 2400 / 2320 = 82 after truncation, 352 in all.
double StripHeight(const Screen& screen, int banner_units, int gap_parts) {
    const int gap = gap_parts * screen.height / kGapWhole;
    return banner_units * screen.dpi / kUnitDpi + gap;
}

}  // namespace

int ScreenDpiToBannerSizeCalculate(const Screen& screen) {
    constexpr double kTallInches = 4.5, kLowInches = 2.5;
    // Goes by physical height: 2400 pixels at 480 dpi are 5 inches, so 90 units. Exactly 4.5
    // inches still counts as tall, while exactly 2.5 counts as low.
    const double inches = screen.height / screen.dpi;
    return inches >= kTallInches ? kTallUnits : inches > kLowInches ? kNormalUnits : kLowUnits;
}

int CalculateBannerHeight(const Screen& screen) {
    constexpr int kTallScreen = 720, kNormalScreen = 400;
    const int unit = std::lrint(screen.dpi / kUnitDpi);  // Halves go to the even number.
    // Compares the height in whole units, not inches: at 480 dpi a unit is 3 pixels, so 2400
    // exceeds 3 * 720 = 2160 and the result is 270. A height of 2000 falls to the next line and
    // gives 150.
    if (unit * kTallScreen < screen.height) return unit * kTallUnits;
    return unit * (unit * kNormalScreen < screen.height ? kNormalUnits : kLowUnits);
}

BannerArea::BannerArea(Object& parent)
    : engine_(parent.GetEngine()), canvas_(engine_.Instantiate("services/AdsCanvas.qml", &parent)) {
    const Screen& screen = engine_.GetScreen();
    Lay(StripHeight(screen, ScreenDpiToBannerSizeCalculate(screen), kStartGap), kLine);

    // The adaptive mode needs a height measured in an earlier run. Without one the standard strip
    // stays until a banner has been measured.
    const QString mode = engine_.Settings().GetString(kBannerModeKey);
    const double measured = engine_.Settings().GetFloat(banner_setting::kHeight);
    if (mode == banner_setting::kLarge) ReResizeBannerCovered(Fit::Standard, banner_mode::kLarge, 0);
    if (mode == banner_setting::kLargeAdaptive && measured > 0)
        ReResizeBannerCovered(Fit::Measured, banner_mode::kLargeAdaptive, measured);
}

void BannerArea::SetShown(bool shown) {
    // The canvas must change first, because Reserve asks it whether it is showing.
    canvas_.SetActive(shown);
    Reserve();
}

bool BannerArea::IsShown() const { return canvas_.IsActive(); }

void BannerArea::ReResizeBannerCovered(Fit fit, int type, double size) {
    const Screen& screen = engine_.GetScreen();
    // A measured strip ignores `type`: 250 pixels with a safe area of 40 make 250 + 40 + 12 = 302.
    // A size of 0 means unmeasured and counts as 300.
    if (fit == Fit::Measured)
        return Lay((size == 0 ? kUnmeasuredPixels : size) + screen.safe_bottom + kMeasuredGapPixels,
                   kResizedLine);
    const int units = type == banner_mode::kLarge ? kLargeUnits : ScreenDpiToBannerSizeCalculate(screen);
    Lay(StripHeight(screen, units, kResizedGap), kResizedLine);
}

void BannerArea::ChangeBG(const QString& color) {
    if (const QColor parsed = ParseColor(color); parsed.isValid()) canvas_.Get("FullAdsBg").SetColor(parsed);
}

void BannerArea::Lay(double height, double line_parts) {
    const double width = engine_.GetScreen().width;
    // One part is one pixel on a screen 2280 high. The line sits 10 parts up, and its coloured bar
    // stays 10 parts high even when the line itself takes 12.
    const double part = engine_.GetScreen().height / kLineWhole;
    canvas_.Get("MyAdsBaner").SetSize({width, height});
    Object& line = canvas_.Get("AdsLine");
    line.SetPosition({0, kLine * part});
    line.SetSize({width, line_parts * part});
    canvas_.Get("AdsLineColor").SetSize({width, kLine * part});
    Reserve();
}

void BannerArea::Reserve() {
    // A hidden strip keeps its size but reserves nothing, so showing it again needs no new layout.
    engine_.GetStage().ReserveBottom(IsShown() ? canvas_.Get("MyAdsBaner").Size().height() : 0);
}

}  // namespace koz
