#pragma once

#include "ui/widgets/UiButtonBase.h"

/// Starts an ad from a button, which ignores the pointer until the ad is over. The callbacks may be empty, and end with
/// `owner`; a reward's owner is the game, so that it is paid even when the button has gone.
namespace AdServiceUiButtonExtension {

void ShowInterstitial(Handle<UiButtonBase> button, Lifetime owner, const std::string& trigger,
                      std::function<void()> onComplete = nullptr);

/// A video that is closed too early calls neither callback.
void ShowRewardedVideo(Handle<UiButtonBase> button, Lifetime owner, const std::string& trigger,
                       std::function<void()> onReward, std::function<void()> onRewardedVideoFailed = nullptr);

} // namespace AdServiceUiButtonExtension
