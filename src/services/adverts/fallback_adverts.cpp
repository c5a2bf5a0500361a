/*
 * Brings up the fallback network with ids chosen by platform, loads an interstitial once that has
 * succeeded, and asks for another 65 seconds after each call to show one.
 */
#include "services/adverts/fallback_adverts.h"

#include "engine/engine.h"
#include "platform/adverts.h"

namespace koz {

void AdsInitializer::InitializeAds() {
    const Config& config = GetEngine().GetConfig();
    const QString prefix = GetEngine().GetSystem() == System::IPhone ? "adverts/iphone_" : "adverts/android_";
    // Kept before initialisation, since LoadAd reads it from the callback.
    ad_unit_id_ = config.Text(prefix + "placement");
    network_.Initialize(config.Text(prefix + "game_id"), config.Text("adverts/test_mode") == "true")
        .Then(this, [this](const Result<>& result) {
            if (result.Ok()) LoadAd();
        });
}

void AdsInitializer::LoadAd() { network_.Load(ad_unit_id_); }

void AdsInitializer::ShowAdX() {
    constexpr double kReloadSeconds = 65;
    network_.Show(ad_unit_id_);
    Invoke(kReloadSeconds, [this] { LoadAd(); });
}

}  // namespace koz
