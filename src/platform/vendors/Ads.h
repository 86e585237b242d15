// The plain types of ad mediation.
#pragma once

#include <string>
#include <string_view>

/// The two kinds of ad that fill the screen.
enum class AdKind { Interstitial, Rewarded };

enum class BannerPlacement { TopCenter, BottomCenter };

/// Why an ad could not be loaded or shown.
enum class AdError {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    NoActivity = -5601,
    DontKeepActivitiesEnabled = -5602,
};

/// The ad that an event is about.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    /// In dollars.
    double revenue = 0;
};

/// What a rewarded ad grants.
struct AdReward {
    std::string label;
    int amount = 0;

    std::string ToString() const { return std::to_string(amount) + " " + label; }
};

/// The name of the value; for an error that has none, its number.
std::string NameOf(AdKind kind);
std::string NameOf(BannerPlacement placement);
std::string NameOf(AdError error);
