/*
 * Runs a help button through its cycle: a click disables it and asks for a video, and the answer
 * either pays the grant or offers the button again.
 */
#include "game/hud/RewardedHelpButton.h"

#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"

void RewardedHelpButton::OnStart() {
    _subscriptions.Listen<IAnyCurrentLevelListener, IAnyLevelFailedListener>(this);
    UpdateEnabled();
}

void RewardedHelpButton::OnEnabled() {
    _button->AddClickListener(this, [this] { ShowVideo(); });
}

void RewardedHelpButton::OnDisabled() {
    if (_button)
        _button->RemoveAllClickListeners();
}

void RewardedHelpButton::UpdateEnabled() {
    SetEnabled(!Contexts::sharedInstance().game.isLevelFailed() && IsOffered());
}

void RewardedHelpButton::ShowVideo() {
    SetEnabled(false);
    const std::function<void()> offerAgain = Guarded(this, [this] { UpdateEnabled(); });
    // Captures the grant by value and not the button. Only offerAgain uses the button, and so goes
    // through Guarded.
    const auto onAnswer = [grant = _grant, offerAgain](bool rewarded) {
        if (rewarded)
            grant(Contexts::sharedInstance().game);
        else
            offerAgain();
    };
    AdService::Instance().ShowRewardedVideo(HostedGame::scope(), _placement, onAnswer, offerAgain);
}
