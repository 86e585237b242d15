#pragma once

#include "app/ads/IAdProvider.h"
#include "model/Feature.h"

#include <memory>

/// Makes `AdService`, keeps the ad counters and the ads-off switch in the save, and has the banner follow the game.
class AdsFeature final : public Feature {
public:
    using ProviderFactory = std::function<std::unique_ptr<IAdProvider>(Contexts&)>;

    AdsFeature(Contexts& contexts, ProviderFactory makeProvider);
};
