/*
 * Runs interstitials and rewarded videos through the same loop, whose state is a `Cycle`: `Load`
 * asks the client for an ad, `Show` stores the caller's request and displays the ad, and the
 * client's events end in `Close` or `FailAndRetry`, which both lead back to `Load`. `SetConsent`
 * starts the client, and the event handlers are attached once it reports that it is initialized.
 * `PreloadAds` starts the loops and belongs after that, since loads are answered through those
 * handlers. Banners stand outside the loop. While ads are disabled, preloading leaves
 * interstitials out but still loads a rewarded video.
 */
#include "services/ads/MaxAdProvider.h"

#include "app/logging/ValueText.h"
#include "app/random/RandomService.h"
#include "app/tracking/TrackingService.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/tween/Tweens.h"
#include "platform/vendors/AdMediationClient.h"
#include "services/ads/MaxConfigExtension.h"

namespace {

constexpr int FunnelLength = 16;

/// 4, 8, 16, 30, 30, ... seconds.
float RetryDelay(int earlierFailures) {
    // The shift is capped as well as the result, so a long run of failures cannot shift too far.
    // With 3 or more earlier failures, 4 << 3 gives 32, which is cut to 30.
    constexpr int First = 4, Longest = 30, MostDoublings = 3;
    return static_cast<float>(std::min(Longest, First << std::min(earlierFailures, MostDoublings)));
}

AdMediationClient& Mediation() {
    return AdMediationClient::Instance();
}

} // namespace

// The ad unit ids are copied here, so the service config must be in place before this object is
// made, and a config set later does not change them.
MaxAdProvider::MaxAdProvider(Contexts& contexts)
    : ContextsUser(contexts), _bannerAdUnitId(MaxConfigExtension::BannerAdUnitId(_config.service())),
      _interstitial{AdKind::Interstitial, MaxConfigExtension::InterstitialAdUnitId(_config.service())},
      _rewarded{AdKind::Rewarded, MaxConfigExtension::RewardedAdUnitId(_config.service())} {}

void MaxAdProvider::SetConsent(bool consent) {
    _logger.Info("MaxAdProvider has consent: {}", BoolText(consent));
    // The handler is added before `Initialize` is called, so the event cannot be missed however
    // soon it comes. It carries the consent along, because the client is told of it only then.
    Mediation().initialized.Add(this, [this, consent] { OnClientInitialized(consent); });
    Mediation().SetSdkKey(_config.service().MaxSdkKey());
    Mediation().Initialize();
}

void MaxAdProvider::OnClientInitialized(bool consent) {
    _logger.Debug("Initialize");
    Mediation().SetAgeRestrictedUser(false);
    Mediation().SetHasUserConsent(consent);
    // The flag is the reverse of consent: a player under these rules who refuses gets "do not
    // sell" set to true.
    if (_app.isUserAffectedByCcpa())
        Mediation().SetDoNotSell(!consent);

    // Only interstitials and banners depend on this switch. Rewarded videos are set up either way.
    if (_app.areAdsDisabled()) {
        _logger.Debug("Initialize interstitials and banners - Ignore because ads are disabled");
    } else {
        _logger.Debug("Initialize interstitials");
        InitializeInterstitialAds();
        _logger.Debug("Initialize banners");
        InitializeBanners();
    }
    _logger.Debug("Initialize rewarded video");
    InitializeRewardedAds();
    // Raised last, so that a listener which starts loading at once finds the ad handlers attached.
    OnInitialized.Invoke();
}

void MaxAdProvider::InitializeInterstitialAds() {
    _logger.Debug("InitializeInterstitialAds");
    AdMediationClient::Events& events = Mediation().events(AdKind::Interstitial);
    events.loaded.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnInterstitialLoadedEvent");
        // A successful load ends the run of failures, so the next failure waits 4 seconds again.
        _interstitial.retries = 0;
    });
    events.displayed.Add(this, [this](const AdInfo& ad) {
        _logger.Debug("OnInterstitialDisplayedEvent");
        // An interstitial earns its revenue when it is displayed, whereas a rewarded video is
        // counted when it closes with its reward.
        AddRevenue(ad.revenue);
        TrackingService::Instance().TrackInterstitialShow(_interstitial.trigger, _interstitial.funnel, ad.revenue,
                                                          Mediation().countryCode(), ad.networkName, ad.adUnitId);
    });
    events.clicked.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnInterstitialClickedEvent");
        TrackingService::Instance().TrackInterstitialClick(_interstitial.trigger, _interstitial.funnel);
    });
    events.hidden.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnInterstitialHiddenEvent");
        // An interstitial that was displayed and closed counts as a success.
        Close(_interstitial, true);
    });
    events.loadFailed.Add(this, [this](AdError error) {
        _logger.Debug("OnInterstitialLoadFailedEvent: {}", NameOf(error));
        FailAndRetry(_interstitial, error);
    });
    events.displayFailed.Add(this, [this](AdError error) {
        _logger.Debug("OnInterstitialAdFailedToDisplayEvent: {}", NameOf(error));
        FailAndRetry(_interstitial, error);
    });
}

void MaxAdProvider::InitializeBanners() {
    // The banner has no placement or load of its own to report.
    Mediation().bannerClicked.Add(this, [this](const AdInfo&) {
        // The placement is borrowed from the last interstitial shown, and is empty before the
        // first one. The funnel is drawn anew for each click.
        TrackingService::Instance().TrackBannerClick(_interstitial.trigger, RandomService::Game().String(FunnelLength));
    });
}

void MaxAdProvider::InitializeRewardedAds() {
    _logger.Debug("InitializeRewardedAds");
    AdMediationClient::Events& events = Mediation().events(AdKind::Rewarded);
    events.loaded.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnRewardedAdLoadedEvent");
        _rewarded.retries = 0;
        _app.isRewardedVideoAvailable(true);
    });
    events.displayed.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnRewardedAdDisplayedEvent");
        TrackingService::Instance().TrackRewardedVideoShow(_rewarded.trigger, _rewarded.funnel);
    });
    events.clicked.Add(this, [this](const AdInfo&) {
        _logger.Debug("OnRewardedAdClickedEvent");
        TrackingService::Instance().TrackRewardedVideoClick(_rewarded.trigger, _rewarded.funnel);
    });
    Mediation().rewardReceived.Add(this, [this](const AdReward& reward) {
        _logger.Debug("OnRewardedAdReceivedRewardEvent {}", reward.ToString());
        // The reward only sets this flag. The caller's answer and the revenue wait for the hidden
        // event, which reads it.
        _receivedReward = true;
    });
    events.hidden.Add(this, [this](const AdInfo& ad) {
        _logger.Debug("OnRewardedAdHiddenEvent");
        if (_receivedReward) {
            AddRevenue(ad.revenue);
            TrackingService::Instance().TrackRewardedVideoComplete(_rewarded.trigger, _rewarded.funnel, ad.revenue,
                                                                   Mediation().countryCode(), ad.networkName,
                                                                   ad.adUnitId);
        }
        // Closing without a reward still answers the caller, with false, and loads the next video.
        // It counts as neither revenue nor a failure.
        Close(_rewarded, _receivedReward);
    });
    events.loadFailed.Add(this, [this](AdError error) {
        _logger.Debug("OnRewardedAdLoadFailedEvent {}", NameOf(error));
        FailAndRetry(_rewarded, error);
    });
    events.displayFailed.Add(this, [this](AdError error) {
        _logger.Debug("OnRewardedAdFailedToDisplayEvent {}", NameOf(error));
        FailAndRetry(_rewarded, error);
    });
}

void MaxAdProvider::PreloadAds() {
    if (!_app.areAdsDisabled())
        Load(_interstitial);
    Load(_rewarded);
}

void MaxAdProvider::Load(Cycle& cycle) {
    // Drawn before the load starts, so that the events of this load, including a failure, are
    // tracked under the new value.
    cycle.funnel = RandomService::App().String(FunnelLength);
    _logger.Debug("{}", cycle.kind == AdKind::Rewarded ? "LoadRewardedAd" : "LoadInterstitial");
    // The video is unavailable from here until the loaded event. After a failure it therefore
    // stays unavailable through the wait and the next attempt.
    if (cycle.kind == AdKind::Rewarded)
        _app.isRewardedVideoAvailable(false);
    Mediation().Load(cycle.kind, cycle.adUnitId);
}

bool MaxAdProvider::IsInterstitialReady() const {
    return Mediation().IsReady(AdKind::Interstitial);
}

bool MaxAdProvider::IsRewardedVideoReady() const {
    return Mediation().IsReady(AdKind::Rewarded);
}

void MaxAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
    // This copy of `onComplete` must be made before the original is moved into the request below.
    // It turns a failure into a false result, so the caller needs only one callback.
    const auto onFailed = [onComplete] {
        if (onComplete)
            onComplete(false);
    };
    Show(_interstitial, "ShowInterstitial", trigger, {std::move(onComplete), onFailed});
}

void MaxAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                      std::function<void()> onRewardedVideoFailed) {
    // A request that is refused must not cost the video now playing its reward.
    if (IsRewardedVideoReady())
        _receivedReward = false;
    Show(_rewarded, "ShowRewardedVideo", trigger, {std::move(onRewardedVideo), std::move(onRewardedVideoFailed)});
}

// Answers a request at once through `onFailed` if no ad is ready, and leaves the cycle untouched
// in that case, so the trigger and callbacks of an ad now on screen survive. Otherwise the answer
// comes later, from `Close` or `FailAndRetry`.
void MaxAdProvider::Show(Cycle& cycle, std::string_view operation, const std::string& trigger, Request request) {
    if (!Mediation().IsReady(cycle.kind)) {
        _logger.Debug("{} - not loaded yet", operation);
        if (request.onFailed)
            request.onFailed();
        return;
    }
    _logger.Debug("{}", operation);
    // The trigger and the request are stored before the client is told to show, because the event
    // handlers read them.
    cycle.trigger = trigger;
    cycle.request = std::move(request);
    Mediation().Show(cycle.kind);
}

// In these two, a caller whose callback throws must not put an end to loading.

void MaxAdProvider::Close(Cycle& cycle, bool result) {
    // The request is emptied before the callback runs. Each request is thus answered at most once,
    // and a new request made inside the callback is not wiped out afterwards.
    if (const auto onClosed = std::exchange(cycle.request, {}).onClosed)
        ErrorBoundary::Run([&] { onClosed(result); });
    Load(cycle);
}

// Serves failures to load and failures to display alike. A background load that fails with no
// request waiting is tracked and retried, but there is nobody to answer.
void MaxAdProvider::FailAndRetry(Cycle& cycle, AdError error) {
    if (cycle.kind == AdKind::Rewarded)
        TrackingService::Instance().TrackRewardedVideoFail(cycle.trigger, NameOf(error), cycle.funnel);
    else
        TrackingService::Instance().TrackInterstitialFail(cycle.trigger, NameOf(error), cycle.funnel);
    if (const auto onFailed = std::exchange(cycle.request, {}).onFailed)
        ErrorBoundary::Run(onFailed);
    // The delay is taken before the count goes up: the first failure sees 0 and waits 4 seconds,
    // the second sees 1 and waits 8. Capturing `cycle` by reference works because the callers pass
    // members of this object.
    Tweens::After(this, RetryDelay(cycle.retries), [this, &cycle] { Load(cycle); }).InRealTime();
    cycle.retries = SaturatingAdd(cycle.retries, 1);
}

// Tracking receives the new total, not the increase: with 1.50 stored, an ad worth 0.02 stores and
// reports 1.52.
void MaxAdProvider::AddRevenue(double revenue) {
    const double total = revenue + _app.ltv().Value;
    _app.ReplaceLtv(total);
    TrackingService::Instance().TrackLtv(total);
}

void MaxAdProvider::ShowBanner() {
    _bannerShown = true;
    // Any position other than `Top` puts the banner at the bottom.
    const BannerPlacement placement = _config.service().BannerPosition() == BannerPosition::Top
                                          ? BannerPlacement::TopCenter
                                          : BannerPlacement::BottomCenter;
    _logger.Debug("ShowBanner {}", NameOf(placement));
    Mediation().CreateBanner(_bannerAdUnitId, placement);
    Mediation().ShowBanner();
}

void MaxAdProvider::SetBannerBackgroundColor(Color color) {
    // A colour set while no banner is shown is dropped, so it has to be set after `ShowBanner`.
    if (_bannerShown)
        Mediation().SetBannerBackgroundColor(color);
}

void MaxAdProvider::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    _bannerShown = false;
    Mediation().HideBanner();
    Mediation().DestroyBanner();
}
