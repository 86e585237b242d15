#pragma once

#include "app/ads/IAdProvider.h"
#include "app/logging/Logger.h"
#include "model/System.h"

/// A provider for development: it shows nothing, is always ready, and lets every ad succeed after a second. To use it,
/// have `MakeAdProvider` make it.
class DebugAdProvider final : public IAdProvider, public Tracked, ContextsUser {
public:
    explicit DebugAdProvider(Contexts& contexts);

    void SetConsent(bool consent) override;
    void PreloadAds() override { _logger.Info("PreloadAds"); }
    void ShowBanner() override { _logger.Debug("ShowBanner"); }
    void SetBannerBackgroundColor(Color color) override;
    void DestroyBanner() override { _logger.Debug("DestroyBanner"); }
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;
    void OnAppPause(bool paused) override;

private:
    void SucceedSoon(std::function<void(bool)> onResult);

    static constexpr Logger _logger{"DebugAdProvider"};
};
