#pragma once

#include "model/config/IServiceConfig.h"

/// The ad units of the platform that the app runs on.
namespace MaxConfigExtension {

inline const std::string& BannerAdUnitId(const IServiceConfig& config) {
    return config.AndroidBannerAdUnitId();
}

inline const std::string& InterstitialAdUnitId(const IServiceConfig& config) {
    return config.AndroidInterstitialAdUnitId();
}

inline const std::string& RewardedAdUnitId(const IServiceConfig& config) {
    return config.AndroidRewardedAdUnitId();
}

} // namespace MaxConfigExtension
