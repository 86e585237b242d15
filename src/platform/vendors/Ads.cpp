/*
 * Turns the ad enums into text, which the ad client uses for its journal entries.
 */
#include "platform/vendors/Ads.h"

std::string NameOf(AdKind kind) {
    // Any value other than Rewarded reads as "Interstitial".
    return kind == AdKind::Rewarded ? "Rewarded" : "Interstitial";
}

std::string NameOf(BannerPlacement placement) {
    return placement == BannerPlacement::TopCenter ? "TopCenter" : "BottomCenter";
}

std::string NameOf(AdError error) {
    // There is no default case, so a compiler can warn when a new error lacks its name.
    switch (error) {
    case AdError::Unspecified:
        return "Unspecified";
    case AdError::NoFill:
        return "NoFill";
    case AdError::AdLoadFailed:
        return "AdLoadFailed";
    case AdError::NetworkError:
        return "NetworkError";
    case AdError::NetworkTimeout:
        return "NetworkTimeout";
    case AdError::NoNetwork:
        return "NoNetwork";
    case AdError::FullscreenAdAlreadyShowing:
        return "FullscreenAdAlreadyShowing";
    case AdError::FullscreenAdNotReady:
        return "FullscreenAdNotReady";
    case AdError::NoActivity:
        return "NoActivity";
    case AdError::DontKeepActivitiesEnabled:
        return "DontKeepActivitiesEnabled";
    }
    // Reached by a number outside the enum: an error cast from 7 gives "7".
    return std::to_string(static_cast<int>(error));
}
