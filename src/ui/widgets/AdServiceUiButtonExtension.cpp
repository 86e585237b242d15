/*
 * Runs ads on behalf of a button that stays locked meanwhile. LockButton disables the button at
 * once and returns the function that frees it, which the ad service gets as its callback. The
 * service is given Lifetime::Forever() instead of `owner`, so the end of the owner holds back the
 * callback but not the unlocking.
 */
#include "ui/widgets/AdServiceUiButtonExtension.h"

#include "app/ads/AdService.h"

namespace {

/// Locks `button`, and gives what frees it again and then, if told to, calls `callback`.
auto LockButton(Handle<UiButtonBase> button, Lifetime owner, std::function<void()> callback) {
    button->IsInteractable = false;
    return [button, owner, callback = std::move(callback)](bool call = true) {
        // The button may have gone by the time the ad is over.
        if (button)
            button->IsInteractable = true;
        if (call && callback && owner.alive())
            callback();
    };
}

} // namespace

void AdServiceUiButtonExtension::ShowInterstitial(Handle<UiButtonBase> button, Lifetime owner,
                                                  const std::string& trigger, std::function<void()> onComplete) {
    AdService::Instance().ShowInterstitial(Lifetime::Forever(), trigger,
                                           LockButton(button, owner, std::move(onComplete)));
}

void AdServiceUiButtonExtension::ShowRewardedVideo(Handle<UiButtonBase> button, Lifetime owner,
                                                   const std::string& trigger, std::function<void()> onReward,
                                                   std::function<void()> onRewardedVideoFailed) {
    // Both calls lock the same button, which is harmless, and whichever function runs frees it.
    AdService::Instance().ShowRewardedVideo(Lifetime::Forever(), trigger,
                                            LockButton(button, owner, std::move(onReward)),
                                            LockButton(button, owner, std::move(onRewardedVideoFailed)));
}
