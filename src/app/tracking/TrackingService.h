#pragma once

#include "app/core/Singleton.h"
#include "app/logging/Logger.h"
#include "app/tracking/ITracker.h"
#include "platform/core/Error.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Numbers.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Contexts;

/// The one door through which analytics events leave: `TrackingService::Instance().TrackRate()`. Each goes to every
/// tracker in turn, or, without consent, is dropped for good. Callers give level, tutorial and challenge numbers
/// counted from 0; the trackers get them counted from 1.
class TrackingService final : public Singleton<TrackingService> {
    /// A member that is called like `Operation`, and passes the call on to every tracker. The first `Levels` arguments
    /// are level numbers.
    template <auto Operation, size_t Levels = 0>
    struct Relay;

    template <class... Args, void (ITracker::*Operation)(Args...), size_t Levels>
    struct Relay<Operation, Levels> {
        TrackingService* service;

        void operator()(Args... arguments) const {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                service->Track(
                    [&](ITracker& tracker) { (tracker.*Operation)(AsReported<(Index < Levels)>(arguments)...); });
            }
            (std::index_sequence_for<Args...>());
        }
    };

public:
    using Text = ITracker::Text;
    using Trackers = std::vector<std::unique_ptr<ITracker>>;

    TrackingService(Contexts& contexts, Trackers tracker);
    TrackingService(const TrackingService&) = delete;

    /// Until start-up has made it, one that has no consent and so drops everything.
    static TrackingService& Instance();

    void SetGdprConsent(bool consent) { _consent = consent; }

    /// The one tracker of that kind; none or several are an error.
    template <class T>
    T& GetTracker() const {
        std::vector<T*> found;
        for (const auto& tracker : _tracker)
            if (T* match = dynamic_cast<T*>(tracker.get()))
                found.push_back(match);
        Require(found.size() == 1, "Expected one tracker of the kind, but there are {}.", found.size());
        return *found.front();
    }

    // For the arguments of these, see `ITracker`.
    Relay<&ITracker::TrackLevelStart, 2> TrackLevelStart{this};
    Relay<&ITracker::TrackLevelComplete, 2> TrackLevelComplete{this};
    Relay<&ITracker::TrackLevelRetry, 2> TrackLevelRetry{this};
    Relay<&ITracker::TrackLevelFail, 2> TrackLevelFail{this};
    Relay<&ITracker::TrackLevelHint, 2> TrackLevelHint{this};
    Relay<&ITracker::TrackLevelSkip, 2> TrackLevelSkip{this};
    Relay<&ITracker::TrackCompleteAllLevels, 1> TrackAllLevelsCompleted{this};
    Relay<&ITracker::TrackTutorialComplete, 1> TrackTutorialComplete{this};
    Relay<&ITracker::TrackChallengeLevelComplete, 1> TrackChallengeLevelComplete{this};
    Relay<&ITracker::TrackChallengeLevelFail, 1> TrackChallengeLevelFail{this};
    Relay<&ITracker::TrackChallengeLevelRetry, 1> TrackChallengeLevelRetry{this};
    Relay<&ITracker::TrackChallengeLevelRestart, 1> TrackChallengeLevelRestart{this};
    Relay<&ITracker::TrackChallengeLevelUnlock, 1> TrackChallengeLevelUnlock{this};

    Relay<&ITracker::TrackCurrencyReceived> TrackCurrencyReceived{this};
    Relay<&ITracker::TrackCurrencySpend> TrackCurrencySpend{this};
    Relay<&ITracker::TrackSkinUnlocked> TrackSkinUnlocked{this};
    Relay<&ITracker::TrackSkinSelected> TrackSkinSelected{this};
    Relay<&ITracker::TrackSkinSelectorButton> TrackSkinSelectorButton{this};
    Relay<&ITracker::TrackInstagramSkin> TrackInstagramSkinButton{this};
    Relay<&ITracker::TrackOpenIdleWorld> TrackOpenIdleWorld{this};
    Relay<&ITracker::TrackIdleUpgradeBuilding> TrackIdleUpgradeBuilding{this};
    Relay<&ITracker::TrackIdleUpgradeDecoration> TrackIdleUpgradeDecoration{this};
    Relay<&ITracker::TrackIdleUpgradeIsland> TrackIdleUpgradeIsland{this};
    Relay<&ITracker::TrackIdleLevelUp> TrackIdleLevelUp{this};

    Relay<&ITracker::TrackInterstitialClick> TrackInterstitialClick{this};
    Relay<&ITracker::TrackInterstitialFail> TrackInterstitialFail{this};
    Relay<&ITracker::TrackBannerClick> TrackBannerClick{this};
    Relay<&ITracker::TrackRewardedVideoShow> TrackRewardedVideoShow{this};
    Relay<&ITracker::TrackRewardedVideoClick> TrackRewardedVideoClick{this};
    Relay<&ITracker::TrackRewardedVideoFail> TrackRewardedVideoFail{this};
    Relay<&ITracker::TrackLtv> TrackLtv{this};
    Relay<&ITracker::TrackConversionValue> TrackConversionValue{this};

    Relay<&ITracker::TrackConsentAlertConfig> TrackConsentAlertConfig{this};
    Relay<&ITracker::TrackPreConsentAlertShow> TrackPreConsentAlertShow{this};
    Relay<&ITracker::TrackPreConsentAlertOk> TrackPreConsentAlertOk{this};
    Relay<&ITracker::TrackPreConsentAlertCancel> TrackPreConsentAlertCancel{this};
    Relay<&ITracker::TrackPreConsentAlertLater> TrackPreConsentAlertLater{this};
    Relay<&ITracker::TrackConsentAlertShow> TrackConsentAlertShow{this};
    Relay<&ITracker::TrackConsentAlertOk> TrackConsentAlertOk{this};
    Relay<&ITracker::TrackConsentAlertCancel> TrackConsentAlertCancel{this};
    Relay<&ITracker::TrackGdprOptOut> TrackGdprOptOut{this};
    Relay<&ITracker::TrackTrackingAuthorizationStatus> TrackTrackingAuthorizationStatus{this};
    Relay<&ITracker::TrackNotificationPermission> TrackNotificationPermission{this};
    Relay<&ITracker::TrackNotificationOpen> TrackNotificationOpen{this};
    Relay<&ITracker::TrackDeeplinkOpen> TrackDeeplinkOpen{this};
    Relay<&ITracker::TrackNetworkStatus> TrackNetworkStatus{this};

    Relay<&ITracker::TrackSessionStart> TrackSessionStart{this};
    Relay<&ITracker::TrackSessionEnd> TracKSessionEnd{this};
    Relay<&ITracker::TrackScreen> TrackScreen{this};
    Relay<&ITracker::TrackRate> TrackRate{this};
    Relay<&ITracker::TrackButtonClicked> TrackButtonClicked{this};
    Relay<&ITracker::TrackSafeArea> TrackSafeArea{this};

    /// These two add the total of ads of their kind. Call them before the ad is counted.
    void TrackInterstitialShow(Text trigger, Text funnel, double revenue, Text country, Text network, Text adUnitId);
    void TrackRewardedVideoComplete(Text trigger, Text funnel, double revenue, Text country, Text network,
                                    Text adUnitId);

    /// Reports a tap on a promoted app, has the click counted, and then calls `onComplete`.
    void TrackXpromo(const XpromoEntry& entry, std::function<void()> onComplete);
    /// With consent, as `SilentTrackAndRun`; without, only calls `onComplete`, at once.
    void TrackAndRun(const std::string& url, std::function<void()> onComplete);
    /// Requests `url`, and calls `onComplete` however that ends.
    void SilentTrackAndRun(const std::string& url, std::function<void()> onComplete);
    /// The address at which a click for that tracker token is counted; empty when no endpoint is configured.
    std::string BuildAttributedXpromoUrl(Text tracker) const;

private:
    template <bool IsLevel, class T>
    static decltype(auto) AsReported(const T& argument) {
        if constexpr (IsLevel)
            return SaturatingAdd(argument, 1);
        else
            return argument;
    }

    void Track(const std::function<void(ITracker&)>& trackAction);

    static constexpr Logger _logger{"TrackingService"};
    Contexts& _contexts;
    Trackers _tracker;
    bool _consent = false;
    Scope _requests;
};
