/*
 * Decides whether an ad may be shown, passes it to the provider and settles the result. An
 * accepted request raises the overlay and then calls the provider, whose answer is queued to the
 * main thread; there the ad is counted, the overlay lowered and the caller told, in that order. A
 * refused request answers its caller at once. Pacing and totals live on `_app`, while the blockers
 * and start-up flags are kept here.
 */
#include "app/ads/AdService.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/logging/ValueText.h"
#include "app/startup/StartUpStep.h"
#include "app/time/TimeService.h"
#include "model/config/IAppConfig.h"
#include "model/config/IThemeConfig.h"
#include "platform/core/Numbers.h"
#include "platform/ecs/MainThreadDispatcher.h"
#include "platform/tween/Tweens.h"
#include "platform/vendors/Device.h"

namespace {

constexpr const char* NoAdsPopup = "NoAdsPopup";

/// A caller's callback as one that may always be called: it does nothing when it is null or its owner has ended.
template <class... Args>
std::function<void(Args...)> AlwaysCallable(Lifetime owner, std::function<void(Args...)> callback) {
    // A null callback gets an empty lifetime in place of its owner's, so the guard drops the call.
    // Calling an empty `std::function` would throw.
    const Lifetime answerable = callback ? owner : Lifetime();
    return Guarded(answerable, std::move(callback));
}

} // namespace

AdService::AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider)
    : ContextsUser(contexts), _adProvider(std::move(adProvider)) {
    // The step opens before anything below can answer, so even an immediate answer finds it open.
    BeginInitializationStep(_app, this);
    _adProvider->OnInitialized.Add(this, [this] {
        _didInitializeAdProvider = true;
        CheckInitialized();
    });
    _subscriptions.Listen<IAnyAppInitializedListener, IAnyAppPausedListener, IAnyAppPausedRemovedListener,
                          IAnyAdsDisabledListener, IAnyAdsDisabledRemovedListener, IAnyGameReadyListener,
                          IAnyThemeConfigListener>(this);
    Device::Instance().RequestAdvertisingId(this, [this](const std::string& advertisingId) {
        _advertisingId = advertisingId;
        _didSetAdvertisingId = true;
        CheckInitialized();
    });
}

// Both start-up answers lead here, and whichever comes second ends the step, so their order
// doesn't matter.
void AdService::CheckInitialized() {
    if (_didSetAdvertisingId && _didInitializeAdProvider)
        EndInitializationStep(_app, this);
}

void AdService::SetConsent() {
    _adProvider->SetConsent(_app.gdprAdvertising().Value != GdprStatus::OptOut);
}

void AdService::Block(const void* blocker) {
    _adBlockers.insert(blocker);
    _app.areAdsBlocked(true);
}

// Blockers are a set of addresses, not a count: blocking twice with one pointer takes a single
// `Unblock`. With A and B blocking, removing A leaves the flag set until B goes too.
void AdService::Unblock(const void* blocker) {
    _adBlockers.erase(blocker);
    _app.areAdsBlocked(!_adBlockers.empty());
}

void AdService::ShowBanner() {
    if (_app.areAdsDisabled() || !_app.isActiveGame())
        return _logger.Debug("ShowBanner - Ignore because ads are disabled");
    _logger.Debug("ShowBanner");
    _adProvider->ShowBanner();
    SetBannerBackgroundColor(_config.theme().BannerBackgroundColor());
}

void AdService::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    _adProvider->DestroyBanner();
}

void AdService::SetBannerBackgroundColor(Color color) {
    _adProvider->SetBannerBackgroundColor(color);
}

template <class Handler>
auto AdService::OnMainThread(Handler handler) {
    // The dispatcher is fetched while wrapping, so the provider's thread needn't read `_app`; it
    // only queues the handler with its results bound. The guard is tested when the queue runs the
    // handler, so an answer that arrives after the service has ended is dropped.
    return [dispatcher = _app.mainThreadDispatcher().Value, guarded = Guarded(this, std::move(handler))](
               auto... result) { dispatcher->Queue(std::bind_front(guarded, result...)); };
}

void AdService::ShowInterstitial(Lifetime owner, const std::string& trigger, std::function<void()> onComplete) {
    onComplete = AlwaysCallable(owner, std::move(onComplete));
    // Pacing begins only once the app is initialized.
    if (!CanShowInterstitial() || !_app.hasLastInterstitial())
        return onComplete();
    if (!IsInterstitialDue()) {
        // Requests turned down here, including those held back by a blocker, bring the next ad
        // closer. With `AdFreeSkips` at 3 and little time gone, three requests raise the count
        // from 0 to 3 and the fourth is shown.
        const int skipped = _app.skippedInterstitial().Value;
        _logger.Debug("ShowInterstitial - skip {}", skipped);
        _app.ReplaceSkippedInterstitial(SaturatingAdd(skipped, 1));
        return onComplete();
    }
    _logger.Debug("ShowInterstitial");
    PlayInterstitial(trigger, Pacing::Paced, std::move(onComplete));
}

// Asks neither for the pacing clock nor whether an ad is due, so blockers don't hold it back and
// it can run before the app is initialized. Disabled ads still stop it.
void AdService::ForceShowInterstitial(Lifetime owner, const std::string& trigger, std::function<void()> onComplete) {
    onComplete = AlwaysCallable(owner, std::move(onComplete));
    if (!CanShowInterstitial())
        return onComplete();
    _logger.Debug("ForceShowInterstitial");
    PlayInterstitial(trigger, Pacing::Forced, std::move(onComplete));
}

bool AdService::CanShowInterstitial() const {
    return !_app.areAdsDisabled() && _adProvider->IsInterstitialReady();
}

// Reads `lastInterstitial`, so the caller must first check that it is set. Enough skips or enough
// seconds will do, but a blocker overrules both.
bool AdService::IsInterstitialDue() const {
    const IAppConfig& config = _config.app();
    const TimeSpan elapsed = TimeService::Instance().UtcNow() - _app.lastInterstitial().Value;
    return !_app.areAdsBlocked() && (_app.skippedInterstitial().Value >= config.AdFreeSkips() ||
                                     elapsed.TotalSeconds() >= config.AdFreeSeconds());
}

void AdService::PlayInterstitial(const std::string& trigger, Pacing pacing, std::function<void()> onComplete) {
    const auto onResult = OnMainThread([this, pacing, onComplete](bool shown) {
        _logger.Debug("{} - onComplete", pacing == Pacing::Paced ? "ShowInterstitial" : "Interstitial");
        // An ad that wasn't shown leaves counters and pacing alone, yet the overlay must still
        // come down and the caller still be answered.
        if (shown)
            CountInterstitial(pacing);
        // Lowered before the callback, which may request another ad: the other way round, this
        // would take down the new ad's overlay.
        LowerOverlay();
        onComplete();
    });
    RaiseOverlay([this, trigger, onResult] { _adProvider->ShowInterstitial(trigger, onResult); });
}

void AdService::ShowRewardedVideo(Lifetime owner, const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                  std::function<void()> onRewardedVideoFailed) {
    // Serves both a video that isn't ready and one the provider fails to show. The popup doesn't
    // depend on the caller's owner; only `onFailed` does.
    const auto fail = [this, onFailed = AlwaysCallable(owner, std::move(onRewardedVideoFailed))] {
        ViewGameContextExtension::CreateGamePopup(_game, NoAdsPopup);
        onFailed();
    };
    // Readiness is the only condition: disabled ads and blockers don't stop a rewarded video.
    if (!_adProvider->IsRewardedVideoReady()) {
        _logger.Debug("ShowRewardedVideo - not ready");
        return fail();
    }
    _logger.Debug("ShowRewardedVideo");
    const auto onResult =
        OnMainThread([this, onClosed = AlwaysCallable(owner, std::move(onRewardedVideo))](bool earned) {
            _logger.Debug("OnRewardedVideo - {}", BoolText(earned));
            // A video closed without its reward is not counted and doesn't restart pacing, but the
            // caller is told `false`.
            if (earned)
                CountRewardedVideo();
            LowerOverlay();
            onClosed(earned);
        });
    const auto onFailure = OnMainThread([this, fail] {
        _logger.Debug("ShowRewardedVideo - fail");
        LowerOverlay();
        fail();
    });
    RaiseOverlay(
        [this, trigger, onResult, onFailure] { _adProvider->ShowRewardedVideo(trigger, onResult, onFailure); });
}

void AdService::CountInterstitial(Pacing pacing) {
    const DateTime now = TimeService::Instance().UtcNow();
    _app.ReplaceInterstitial(now);
    if (pacing == Pacing::Paced)
        RestartPacing(now);
    // Saturating, so a total at the largest `int` stays there instead of overflowing.
    const int total = SaturatingAdd(_app.totalInterstitials().Value, 1);
    _app.ReplaceTotalInterstitials(total);
    // During the first session the overall total is also that session's total, so it is copied;
    // later sessions leave the copy as it was.
    if (_app.isFirstSession())
        _app.ReplaceTotalInterstitialsFirstSession(total);
}

void AdService::CountRewardedVideo() {
    const DateTime now = TimeService::Instance().UtcNow();
    _app.ReplaceRewardedVideo(now);
    // An earned reward also puts off the next paced interstitial, just as a paced one does.
    RestartPacing(now);
    const int total = SaturatingAdd(_app.totalRewardedVideos().Value, 1);
    _app.ReplaceTotalRewardedVideos(total);
    if (_app.isFirstSession())
        _app.ReplaceTotalRewardedVideosFirstSession(total);
}

// Clears both grounds for an ad being due, time and skips. `from` may lie in the future, which
// makes the elapsed time negative and the wait longer.
void AdService::RestartPacing(DateTime from) {
    _app.ReplaceLastInterstitial(from);
    _app.ReplaceSkippedInterstitial(0);
}

void AdService::RaiseOverlay(std::function<void()> onRaised) {
    _app.isAsyncLoading(true);
    _app.asyncLoadingEntity().isCancelable(true);
    _app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
    _app.isShowingAd(true);
    // An ad that ended in this very frame has left the holder to be cleaned up.
    _app.showingAdEntity().isDestroyed(false);

    // Without a fade the provider is called before this returns, so the overlay flags above must
    // already be set.
    if (const float fadeIn = _config.theme().AsyncLoadingFadeInDuration(); fadeIn > 0)
        Tweens::After(this, fadeIn, std::move(onRaised)).InRealTime();
    else
        onRaised();
}

void AdService::LowerOverlay() {
    _app.isAsyncLoading(false);
    // It lasts to the end of the frame, so that a resume in this frame is still seen as the return from an ad.
    if (_app.isShowingAd())
        _app.showingAdEntity().isDestroyed(true);
}

void AdService::OnAnyAppInitialized(AppEntity) {
    _logger.Debug("OnAnyAppInitialized");
    const IAppConfig& config = _config.app();
    // The first session's extra wait is put into the clock itself. With `FirstAdFreeSeconds` 300
    // and `AdFreeSeconds` 120, the clock starts 180 seconds ahead and time makes an ad due after
    // 300. A smaller first value gives 0, not a shorter wait; skips can still make an ad due
    // sooner.
    const int firstGrace = std::max(0, SaturatingSubtract(config.FirstAdFreeSeconds(), config.AdFreeSeconds()));
    RestartPacing(TimeService::Instance().UtcNow().AddSeconds(_app.isFirstSession() ? firstGrace : 0));
    _adProvider->PreloadAds();
}

void AdService::OnAnyAppPaused(AppEntity) {
    _logger.Debug("OnAnyAppPaused");
    _adProvider->OnAppPause(true);
}

void AdService::OnAnyAppPausedRemoved(AppEntity) {
    _logger.Debug("OnAnyAppPausedRemoved");
    _adProvider->OnAppPause(false);
}

void AdService::OnAnyAdsDisabled(AppEntity) {
    _logger.Debug("OnAnyAdsDisabled");
    DestroyBanner();
}

void AdService::OnAnyAdsDisabledRemoved(AppEntity) {
    _logger.Debug("OnAnyAdsDisabledRemoved");
    // `ShowBanner` checks for an active game itself, so nothing appears if ads come back on
    // outside one.
    ShowBanner();
}

void AdService::OnAnyGameReady(AppEntity) {
    ShowBanner();
}

void AdService::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& value) {
    SetBannerBackgroundColor(value->BannerBackgroundColor());
}
