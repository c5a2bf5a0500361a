#pragma once

#include "engine/component.h"

namespace koz {

class FallbackAdNetwork;

// The interstitials of the fallback network.
class AdsInitializer : public Component {
public:
    AdsInitializer(Object& object, FallbackAdNetwork& network) : Component(object), network_(network) {}

    void InitializeAds();
    void LoadAd();
    void ShowAdX();

private:
    FallbackAdNetwork& network_;
    QString ad_unit_id_;
};

}  // namespace koz
