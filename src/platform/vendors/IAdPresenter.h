#pragma once

#include "platform/math/Color.h"
#include "platform/vendors/Ads.h"

#include <vector>

/// Puts the local mediation client's test ads on screen. It holds no ad logic: it passes taps to the client's
/// `CloseAd`, `ClickAd` and `ClickBanner`, and may read `secondsUntilReward` for a countdown.
class IAdPresenter {
public:
    /// Opens the card, above everything and taking all input.
    virtual void ShowAd(AdKind kind) = 0;
    virtual void HideAd() = 0;

    /// Shows the one banner strip, or changes it when it already shows.
    virtual void ShowBanner(BannerPlacement placement, Color background) = 0;
    virtual void HideBanner() = 0;

    /// Opens a screen that lists `lines` and closes itself.
    virtual void ShowDebugger(const std::vector<std::string>& lines) = 0;

protected:
    ~IAdPresenter() = default;
};
