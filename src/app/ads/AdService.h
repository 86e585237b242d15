#pragma once

#include "app/ads/IAdProvider.h"
#include "app/core/Singleton.h"
#include "app/logging/Logger.h"
#include "app/views/Subscriptions.h"
#include "model/System.h"

#include <set>

/// The one door through which the app shows ads: paced interstitials, rewarded videos and the banner. It raises the
/// loading overlay around each ad, and keeps the pacing clock and the counters.
///
/// A request names its placement (`trigger`) and the owner of its callbacks, which may be null. The ad goes on and is
/// counted whatever becomes of the owner, but once that has ended no callback runs. So a view passes itself, and a
/// reward that must be paid even after its view has closed is owned by `HostedGame::scope()`. A callback may run before
/// the request returns.
class AdService final : public Singleton<AdService>,
                        public Tracked,
                        ContextsUser,
                        public IAnyAppInitializedListener,
                        public IAnyAppPausedListener,
                        public IAnyAppPausedRemovedListener,
                        public IAnyAdsDisabledListener,
                        public IAnyAdsDisabledRemovedListener,
                        public IAnyGameReadyListener,
                        public IAnyThemeConfigListener {
public:
    /// Holds start-up back until the advertising id has arrived and the provider has started.
    AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider);

    /// Empty until the device has answered.
    const std::string& AdvertisingId() const { return _advertisingId; }

    /// Starts the provider with the player's advertising choice.
    void SetConsent();

    /// Paced interstitials are held back while there is any blocker.
    void Block(const void* blocker);
    void Unblock(const void* blocker);

    /// Does nothing while ads are disabled or no game is active.
    void ShowBanner();
    void DestroyBanner();
    void SetBannerBackgroundColor(Color color);

    /// Shows an interstitial if one is ready and due. `onComplete` is called either way.
    void ShowInterstitial(Lifetime owner, const std::string& trigger, std::function<void()> onComplete = nullptr);
    /// The same, whether one is due or not, and without moving the pacing on.
    void ForceShowInterstitial(Lifetime owner, const std::string& trigger, std::function<void()> onComplete = nullptr);
    /// `onRewardedVideo` is told whether the reward was earned. When no video can be shown, "NoAdsPopup" opens and
    /// `onRewardedVideoFailed` is called instead.
    void ShowRewardedVideo(Lifetime owner, const std::string& trigger,
                           std::function<void(bool)> onRewardedVideo = nullptr,
                           std::function<void()> onRewardedVideoFailed = nullptr);

    void OnAnyAppInitialized(AppEntity entity) override;
    void OnAnyAppPaused(AppEntity entity) override;
    void OnAnyAppPausedRemoved(AppEntity entity) override;
    void OnAnyAdsDisabled(AppEntity entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity entity) override;
    void OnAnyGameReady(AppEntity entity) override;
    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& value) override;

private:
    enum class Pacing { Paced, Forced };

    void CheckInitialized();
    bool CanShowInterstitial() const;
    bool IsInterstitialDue() const;
    void PlayInterstitial(const std::string& trigger, Pacing pacing, std::function<void()> onComplete);
    void CountInterstitial(Pacing pacing);
    void CountRewardedVideo();
    void RestartPacing(DateTime from);
    void RaiseOverlay(std::function<void()> onRaised);
    void LowerOverlay();
    /// Wraps `handler` for the provider, which may call from any thread.
    template <class Handler>
    auto OnMainThread(Handler handler);

    static constexpr Logger _logger{"AdService"};
    std::unique_ptr<IAdProvider> _adProvider;
    Subscriptions _subscriptions;
    std::set<const void*> _adBlockers;
    std::string _advertisingId;
    bool _didSetAdvertisingId = false;
    bool _didInitializeAdProvider = false;
};
