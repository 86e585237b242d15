#pragma once

#include "model/ads/LtvPredictionResponse.h"
#include "model/ads/XpromoEntry.h"
#include "model/consent/TrackingAuthorizationStatus.h"
#include "model/level/LevelMetaData.h"
#include "platform/vendors/NetworkClass.h"

#include <optional>
#include <string>

// The parameters are named for the reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// Every analytics event of the app. A tracker overrides those that its service is told of, and ignores the rest. It is
/// called only by `TrackingService`, and only with consent; if it throws, that ends its own part of that one event.
class ITracker {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    virtual ~ITracker() = default;

    /// Challenges, numbered from 1. A retry comes from the fail popup, a restart from the level's own button.
    virtual void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelUnlock(int level) {}

    /// Coins: where they came from or went, and the balance afterwards.
    virtual void TrackCurrencyReceived(Text trigger, int amount, int balance, Text details, Text currencyType) {}
    virtual void TrackCurrencySpend(Text trigger, int amount, int balance, Text details, Text currencyType) {}

    /// The idle game: indices, and the new level.
    virtual void TrackOpenIdleWorld() {}
    virtual void TrackIdleUpgradeBuilding(int island, int area, int building, int level) {}
    virtual void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {}
    virtual void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {}
    virtual void TrackIdleLevelUp(int level) {}

    /// Levels, numbered from 1: `level` names the picture, `shownLevel` is what the player sees, and `reused` tells
    /// that the pictures have run out.
    virtual void TrackCompleteAllLevels(int level, bool reused) {}
    virtual void TrackLevelStart(int level, int shownLevel, bool reused, Text levelType) {}
    virtual void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    virtual void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    virtual void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) {}
    virtual void TrackLevelHint(int level, int shownLevel, bool reused) {}
    virtual void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& data) {}

    /// Skins; `level` is the number of completed levels.
    virtual void TrackSkinUnlocked(Text skinType, Text skinId, int level) {}
    virtual void TrackSkinSelected(Text skinType, Text skinId, int level) {}
    virtual void TrackSkinSelectorButton() {}
    virtual void TrackInstagramSkin() {}

    /// The interstitial of that number is about to be reported as shown.
    virtual void TrackInterstitials10() {}
    virtual void TrackInterstitial25() {}
    virtual void TrackInterstitial50() {}
    virtual void TrackInterstitial75() {}
    virtual void TrackInterstitials100() {}

    /// Ads: `trigger` is the placement, `total` includes this ad, and `funnel` ties the steps of one load together.
    virtual void TrackInterstitialShow(Text trigger, int total, Text funnel, double revenue, Text country, Text network,
                                       Text adUnitId) {}
    virtual void TrackInterstitialClick(Text trigger, Text funnel) {}
    virtual void TrackInterstitialFail(Text trigger, Text errorCode, Text funnel) {}
    virtual void TrackBannerClick(Text trigger, Text funnel) {}
    virtual void TrackRewardedVideoShow(Text trigger, Text funnel) {}
    virtual void TrackRewardedVideoComplete(Text trigger, int total, Text funnel, double revenue, Text country,
                                            Text network, Text adUnitId) {}
    virtual void TrackRewardedVideoClick(Text trigger, Text funnel) {}
    virtual void TrackRewardedVideoFail(Text trigger, Text errorCode, Text funnel) {}

    /// The player chose to rate the app.
    virtual void TrackRate() {}

    /// The system's tracking question, and our popup before it; `trigger` names the occasion.
    virtual void TrackConsentAlertConfig() {}
    virtual void TrackPreConsentAlertShow(Text trigger) {}
    virtual void TrackPreConsentAlertOk(Text trigger) {}
    virtual void TrackPreConsentAlertCancel(Text trigger) {}
    virtual void TrackPreConsentAlertLater(Text trigger) {}
    virtual void TrackConsentAlertShow(Text trigger) {}
    virtual void TrackConsentAlertOk(Text trigger) {}
    virtual void TrackConsentAlertCancel(Text trigger) {}

    virtual void TrackDeeplinkOpen(Text linkId) {}
    virtual void TrackNotificationOpen(Text messageId) {}
    /// Each is true while that use stays allowed.
    virtual void TrackGdprOptOut(bool advertising, bool analytics) {}
    /// `game` is absent while no game is active.
    virtual void TrackScreen(OptionalText game, Text screen) {}
    virtual void TrackNotificationPermission(bool granted) {}
    virtual void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {}
    /// `timeSinceInstall` is in seconds.
    virtual void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                                      int timeSinceInstall, Text countryCode, Text apiVersion) {}
    /// The ad revenue from this player so far.
    virtual void TrackLtv(double ltv) {}
    virtual void TrackNetworkStatus(NetworkClass status) {}
    virtual void TrackSafeArea(Text debugString) {}
    virtual void TrackSessionStart() {}
    /// `duration` is in seconds.
    virtual void TrackSessionEnd(int duration) {}
    virtual void TrackButtonClicked(Text button, OptionalText value) {}
    virtual void TrackXpromo(const XpromoEntry& entry) {}
    /// `level` counts from 1.
    virtual void TrackTutorialComplete(int level) {}
};

#pragma GCC diagnostic pop
