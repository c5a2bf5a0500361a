/*
 * Holds the banner and the one full-screen advert, and turns taps, closing and passing time into
 * the adverts' events. `showing_` is the lock on the screen: `Open` refuses while it is set and
 * `Close` frees it. Events go through the outbox in the order they are reported.
 */
#include "platform/advert_stage.h"

#include "platform/adverts.h"

namespace koz {

std::shared_ptr<Banner> AdvertStage::ShownBanner() const {
    const auto banner = banner_.lock();
    return banner && banner->IsShown() ? banner : nullptr;
}

void AdvertStage::TapBanner() {
    const auto banner = ShownBanner();
    if (!banner || showing_) return;
    Report(banner, &Advert::Clicked);
    Open(banner, AdvertFormat::OpenedBanner);
}

void AdvertStage::TapFullScreen() {
    if (showing_) Report(showing_->advert, &Advert::Clicked);
}

void AdvertStage::Close() {
    if (!showing_) return;
    // Granted only now, so that the game's thanks do not play out behind the advert.
    if (showing_->format == AdvertFormat::Rewarded && showing_->seconds_to_reward == 0) {
        Report(showing_->advert, &Advert::RewardEarned);
    }
    Report(showing_->advert, &Advert::Closed);
    showing_.reset();
}

bool AdvertStage::Open(std::shared_ptr<Advert> advert, AdvertFormat format) {
    if (showing_) return false;
    showing_ = {advert, format, format == AdvertFormat::Rewarded ? kRewardSeconds : 0};
    Report(advert, &Advert::Opened);
    // An opened banner was already counted by `Step` when it appeared.
    if (format != AdvertFormat::OpenedBanner) {
        Report(advert, &Advert::Impression);
        Report(advert, &Advert::Paid);
    }
    return true;
}

void AdvertStage::Step(double dt) {
    // Remembering the banner keeps one that is hidden and shown again from being counted twice in
    // a row.
    if (const auto banner = ShownBanner(); banner && banner != counted_banner_.lock()) {
        counted_banner_ = banner;
        Report(banner, &Advert::Impression);
        Report(banner, &Advert::Paid);
    }
    if (showing_) showing_->seconds_to_reward = std::max(0.0, showing_->seconds_to_reward - dt);
    outbox_.Step(dt);
}

void AdvertStage::Report(std::shared_ptr<Advert> advert, Event<> Advert::*event) {
    // The captured pointer keeps the advert alive until its event is out, even after `Close` has
    // let go of it.
    outbox_.Post([advert = std::move(advert), event] { ((*advert).*event).Emit(); });
}

}  // namespace koz
