#pragma once

#include "platform/core/Signal.h"
#include "platform/math/Color.h"

#include <functional>
#include <string>

/// Loads and shows ads for `AdService`, its only caller. It reports each step of an ad to `TrackingService`, and keeps
/// `RewardedVideoAvailable` set while a video is loaded. It answers each request once, from any thread, and possibly
/// before the call returns.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    /// Raised once, on the main thread, when the provider has started.
    Signal<> OnInitialized;

    /// Starts the provider.
    virtual void SetConsent(bool consent) = 0;
    virtual void PreloadAds() = 0;

    /// These may come repeatedly and in any order.
    virtual void ShowBanner() = 0;
    virtual void SetBannerBackgroundColor(Color color) = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// `onComplete` is told whether the ad was shown and closed.
    virtual void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    /// `onRewardedVideo` is told, once the video is closed, whether the reward was earned.
    virtual void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                   std::function<void()> onRewardedVideoFailed) = 0;

    /// A provider may ignore pauses.
    virtual void OnAppPause(bool /*paused*/) {}
};
