#pragma once

#include <QSet>
#include <QSize>
#include <QString>
#include <memory>

#include "engine/event.h"
#include "engine/screen.h"
#include "engine/task.h"
#include "platform/advert_stage.h"

namespace koz {

namespace advert_error {
constexpr auto kNotInitialized = "not-initialized";
constexpr auto kNoFill = "no-fill";      // The network has no advert to give.
constexpr auto kNotReady = "not-ready";  // Not loaded, shown before, or another advert has the screen.
}  // namespace advert_error

// What a network gets wrong on purpose, so that retries and the fallback can be tried.
struct AdvertFaults {
    bool initialize = false;
    bool banner = false;
    bool interstitial = false;
    bool rewarded = false;
};

// All but `Large`, which is 320 × 100 units, span the screen's width.
enum class BannerSize { Smart, PortraitAdaptive, LandscapeAdaptive, CurrentAdaptive, Large, LargeAdaptive };

class AdNetwork;

// A banner at the bottom of the screen. It appears once loaded, unless hidden, and goes with its last owner.
class Banner : public Advert {
public:
    Banner(AdNetwork& network, QSize pixels) : network_(network), pixels_(pixels) {}

    void Load();
    void Show() { hidden_ = false; }
    void Hide() { hidden_ = true; }
    bool IsShown() const { return loaded_ && !hidden_; }
    QSize SizeInPixels() const { return pixels_; }
    int HeightInPixels() const { return pixels_.height(); }

    Event<> Loaded;
    Event<Failure> LoadFailed;

private:
    AdNetwork& network_;
    QSize pixels_;
    bool loaded_ = false;
    bool hidden_ = false;
};

// An interstitial or a rewarded advert, good for one showing. Dropping it does not cut that showing short.
class FullScreenAdvert : public Advert {
public:
    FullScreenAdvert(AdvertStage& stage, AdvertFormat format) : stage_(stage), format_(format) {}

    bool CanShow() const { return !shown_; }
    void Show();

    Event<Failure> FailedToShow;

private:
    AdvertStage& stage_;
    AdvertFormat format_;
    bool shown_ = false;
};

// The main advert network. It serves the game's own house adverts, so it needs no unit ids.
class AdNetwork {
public:
    AdNetwork(AdvertStage& stage, const Screen& screen) : stage_(stage), screen_(screen) {}

    Task<> Initialize();
    // Takes the place of the banner before it. Attach to its events, then `Load` it.
    std::shared_ptr<Banner> CreateBanner(BannerSize size);
    Task<std::shared_ptr<FullScreenAdvert>> LoadInterstitial();
    Task<std::shared_ptr<FullScreenAdvert>> LoadRewarded();

    // On an iPhone, stops the game's time while one of this network's adverts has the whole screen.
    bool PauseGameOnIPhone = false;
    AdvertFaults Faults;

private:
    friend class Banner;
    std::optional<Failure> LoadFailure(bool fault) const;
    Task<std::shared_ptr<FullScreenAdvert>> Load(AdvertFormat format, bool fault);

    AdvertStage& stage_;
    const Screen screen_;
    bool initialized_ = false;
};

// The network that stands in with interstitials. It keeps one loaded advert for each placement.
class FallbackAdNetwork {
public:
    explicit FallbackAdNetwork(AdvertStage& stage) : stage_(stage) {}

    // An empty `game_id` fails. In test mode the adverts are labelled as tests.
    Task<> Initialize(const QString& game_id, bool test_mode);
    Task<> Load(const QString& placement);
    // Uses up the placement's advert. Succeeds when the player has closed it.
    Task<> Show(const QString& placement);

    Event<> Started;
    Event<> Clicked;
    AdvertFaults Faults;

private:
    AdvertStage& stage_;
    bool initialized_ = false;
    bool test_mode_ = false;
    QSet<QString> loaded_;
    QObject alive_;
};

}  // namespace koz
