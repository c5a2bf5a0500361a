#pragma once

#include <memory>
#include <optional>

#include "engine/event.h"
#include "platform/outbox.h"

namespace koz {

enum class AdvertFormat { Interstitial, Rewarded, OpenedBanner };

// What every advert reports.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    Event<> Impression;
    Event<> Paid;
    Event<> Clicked;
    Event<> Opened;  // It has taken the whole screen; a banner does so when tapped.
    Event<> Closed;
    Event<> RewardEarned;  // Just before `Closed`, when a rewarded advert was watched to its end.

    int Creative = 0;  // Which of the house adverts it shows.
    bool FromFallback = false;
    bool IsTest = false;
};

class Banner;

// The part of the screen that the advert networks share: one banner and one full-screen advert at a time.
// The overlay draws it and passes the player's taps on. It also keeps both networks' time.
class AdvertStage {
public:
    static constexpr int kCreatives = 3;
    static constexpr double kAnswerSeconds = 0.25;  // For an initialisation or a load.
    static constexpr double kRewardSeconds = 5;

    struct Showing {
        std::shared_ptr<Advert> advert;
        AdvertFormat format;
        double seconds_to_reward = 0;
    };

    // Null and empty when there is nothing to draw.
    std::shared_ptr<Banner> ShownBanner() const;
    const std::optional<Showing>& FullScreen() const { return showing_; }

    void TapBanner();
    void TapFullScreen();
    // Closing a rewarded advert before its end forfeits the reward.
    void Close();

    // For the networks.
    void PlaceBanner(const std::shared_ptr<Banner>& banner) { banner_ = banner; }
    // False when another advert has the screen.
    bool Open(std::shared_ptr<Advert> advert, AdvertFormat format);
    int NextCreative() { return served_++ % kCreatives; }
    void PostAfter(double seconds, std::function<void()> action) {
        outbox_.PostAfter(seconds, std::move(action));
    }

    void Step(double dt);

private:
    void Report(std::shared_ptr<Advert> advert, Event<> Advert::*event);

    std::weak_ptr<Banner> banner_;
    std::weak_ptr<Banner> counted_banner_;
    std::optional<Showing> showing_;
    int served_ = 0;
    Outbox outbox_;
};

}  // namespace koz
