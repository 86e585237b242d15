#pragma once

#include "app/ads/IAdProvider.h"
#include "app/logging/Logger.h"
#include "model/System.h"
#include "platform/vendors/Ads.h"

/// Serves ads through the mediation client. It keeps one ad of each kind loaded, retries failures after a growing
/// delay, and adds each paid impression to the player's lifetime revenue.
class MaxAdProvider final : public IAdProvider, public Tracked, ContextsUser {
public:
    explicit MaxAdProvider(Contexts& contexts);

    void SetConsent(bool consent) override;
    void PreloadAds() override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(Color color) override;
    void DestroyBanner() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override;

private:
    /// The answers to a request to show an ad, of which one is given.
    struct Request {
        std::function<void(bool)> onClosed;
        std::function<void()> onFailed;
    };

    /// One kind of ad on its way from loading to closing, and round again.
    struct Cycle {
        AdKind kind;
        std::string adUnitId;
        /// The placement of the last request, under which loads in the background are reported too.
        std::string trigger;
        /// Ties together the reports of one load.
        std::string funnel;
        /// Failures since the last load that succeeded.
        int retries = 0;
        Request request;
    };

    void OnClientInitialized(bool consent);
    void InitializeInterstitialAds();
    void InitializeBanners();
    void InitializeRewardedAds();
    void Load(Cycle& cycle);
    void Show(Cycle& cycle, std::string_view operation, const std::string& trigger, Request request);
    void Close(Cycle& cycle, bool result);
    void FailAndRetry(Cycle& cycle, AdError error);
    void AddRevenue(double revenue);

    static constexpr Logger _logger{"MaxAdProvider"};
    std::string _bannerAdUnitId;
    bool _bannerShown = false;
    Cycle _interstitial, _rewarded;
    bool _receivedReward = false;
};
