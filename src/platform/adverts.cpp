/*
 * Stands in for two advert networks: calls return at once, and their outcome arrives later through
 * callbacks posted on the shared `AdvertStage`. The stage also decides whether a full-screen
 * advert may open and supplies the creatives. Whether a network is initialised is checked when an
 * answer falls due, not when the request is made. Main-network loads hand out objects that are
 * shown later, while the fallback network remembers placements and builds its advert at the
 * showing.
 */
#include "platform/adverts.h"

#include <algorithm>

namespace koz {
namespace {

constexpr double kUnitDpi = 160;  // At this density a density-independent unit is one pixel.

Failure NotInitialized() { return {advert_error::kNotInitialized, "The advert network is not initialised."}; }
Failure NoFill() { return {advert_error::kNoFill, "No advert is available."}; }
Failure NotReady() { return {advert_error::kNotReady, "The advert cannot be shown now."}; }

// In density-independent units.
QSizeF BannerUnits(BannerSize size, QSizeF screen) {
    constexpr double kLow = 32, kNormal = 50, kHigh = 90;
    constexpr double kLowScreen = 400, kNormalScreen = 720;
    constexpr QSizeF kLarge(320, 100);
    constexpr double kAdaptiveRatio = 0.14, kLargeAdaptiveRatio = 0.25;
    const double width = screen.width();
    switch (size) {
        case BannerSize::Smart:
            // Both limits are inclusive: a height of 400 gives 32 units, 720 gives 50 and 721
            // gives 90.
            if (screen.height() <= kLowScreen) return {width, kLow};
            return {width, screen.height() <= kNormalScreen ? kNormal : kHigh};
        case BannerSize::LandscapeAdaptive: return {width, kNormal};
        // On a screen 300 units wide this gives 300 × 100.
        case BannerSize::Large: return kLarge.boundedTo(screen);
        case BannerSize::LargeAdaptive: return {width, width * kLargeAdaptiveRatio};
        case BannerSize::PortraitAdaptive:
        case BannerSize::CurrentAdaptive: break;  // The game is always portrait.
    }
    // A width of 360 gives 50.4 units of height; 320 would give 44.8 and is raised to 50, and 800
    // would give 112 and is cut to 90.
    return {width, std::clamp(width * kAdaptiveRatio, kNormal, kHigh)};
}

}  // namespace

void Banner::Load() {
    // The weak pointer lets a banner die while its answer is pending; a strong one would keep a
    // dropped banner until then. `this` is touched only after the lock has succeeded.
    network_.stage_.PostAfter(AdvertStage::kAnswerSeconds, [this, weak = weak_from_this()] {
        const auto alive = weak.lock();
        if (!alive) return;
        if (const auto failure = network_.LoadFailure(network_.Faults.banner))
            return LoadFailed.Emit(*failure);
        Creative = network_.stage_.NextCreative();
        // Set before the event, so that a `Loaded` handler already finds `IsShown` true unless the
        // banner is hidden.
        loaded_ = true;
        Loaded.Emit();
    });
}

void FullScreenAdvert::Show() {
    // `shown_` is set only when the stage accepts, so an advert refused because the screen is
    // taken can be shown later. The advert must be owned by a `shared_ptr`.
    if (!shown_ && stage_.Open(shared_from_this(), format_)) {
        shown_ = true;
        return;
    }
    // Unlike a banner's load, this holds the advert strongly, so the failure is reported even if
    // the caller has dropped it.
    stage_.PostAfter(0, [this, alive = shared_from_this()] { FailedToShow.Emit(NotReady()); });
}

Task<> AdNetwork::Initialize() {
    Task<> task;
    stage_.PostAfter(AdvertStage::kAnswerSeconds, [this, task] {
        if (Faults.initialize) return task.Fail(NotInitialized());
        initialized_ = true;
        task.Resolve();
    });
    return task;
}

std::shared_ptr<Banner> AdNetwork::CreateBanner(BannerSize size) {
    const double scale = screen_.dpi / kUnitDpi;
    // The size is chosen in units and turned back into pixels. At 320 dpi the scale is 2, so a 720
    // × 1280 screen is 360 × 640 units; an adaptive banner of 50.4 units becomes 100.8 pixels,
    // rounded to 101.
    const QSizeF pixels = BannerUnits(size, QSizeF(screen_.width, screen_.height) / scale) * scale;
    auto banner = std::make_shared<Banner>(*this, pixels.toSize());
    stage_.PlaceBanner(banner);
    return banner;
}

Task<std::shared_ptr<FullScreenAdvert>> AdNetwork::LoadInterstitial() {
    return Load(AdvertFormat::Interstitial, Faults.interstitial);
}

Task<std::shared_ptr<FullScreenAdvert>> AdNetwork::LoadRewarded() {
    return Load(AdvertFormat::Rewarded, Faults.rewarded);
}

// A missing initialisation takes precedence over a fault.
std::optional<Failure> AdNetwork::LoadFailure(bool fault) const {
    if (!initialized_) return NotInitialized();
    if (fault) return NoFill();
    return std::nullopt;
}

Task<std::shared_ptr<FullScreenAdvert>> AdNetwork::Load(AdvertFormat format, bool fault) {
    Task<std::shared_ptr<FullScreenAdvert>> task;
    // `fault` was copied when the load began, so changing `Faults` meanwhile does not affect it; a
    // banner reads its fault when the answer is due.
    stage_.PostAfter(AdvertStage::kAnswerSeconds, [this, task, format, fault] {
        if (const auto failure = LoadFailure(fault)) return task.Fail(*failure);
        auto advert = std::make_shared<FullScreenAdvert>(stage_, format);
        advert->Creative = stage_.NextCreative();
        task.Resolve(std::move(advert));
    });
    return task;
}

Task<> FallbackAdNetwork::Initialize(const QString& game_id, bool test_mode) {
    Task<> task;
    stage_.PostAfter(AdvertStage::kAnswerSeconds, [this, task, game_id, test_mode] {
        if (Faults.initialize || game_id.isEmpty()) return task.Fail(NotInitialized());
        initialized_ = true;
        test_mode_ = test_mode;
        task.Resolve();
    });
    return task;
}

Task<> FallbackAdNetwork::Load(const QString& placement) {
    Task<> task;
    stage_.PostAfter(AdvertStage::kAnswerSeconds, [this, task, placement] {
        if (!initialized_) return task.Fail(NotInitialized());
        if (Faults.interstitial) return task.Fail(NoFill());
        // A set, so loading a placement twice still gives one showing.
        loaded_.insert(placement);
        task.Resolve();
    });
    return task;
}

Task<> FallbackAdNetwork::Show(const QString& placement) {
    Task<> task;
    const auto advert = std::make_shared<Advert>();
    // The placement is checked first, so the stage is never asked to open an advert that was not
    // loaded. If the stage refuses, the placement stays loaded for another try.
    if (!loaded_.contains(placement) || !stage_.Open(advert, AdvertFormat::Interstitial)) {
        stage_.PostAfter(0, [task] { task.Fail(NotReady()); });
        return task;
    }
    loaded_.remove(placement);
    advert->Creative = stage_.NextCreative();
    advert->FromFallback = true;
    advert->IsTest = test_mode_;
    advert->Opened.Listen(&alive_, [this] { Started.Emit(); });
    advert->Clicked.Listen(&alive_, [this] { Clicked.Emit(); });
    // Only closing settles the task; opening and clicks go to the network's own events, which do
    // not tell the placement.
    advert->Closed.Listen(&alive_, [task] { task.Resolve(); });
    return task;
}

}  // namespace koz
