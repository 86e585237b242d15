/*
 * Starts a challenge behind a fade screen, either directly or after a rewarded video. Both ways
 * share one busy flag, so a click during a running video or start is dropped.
 */
#include "progression/challenge/ChallengeLauncher.h"

#include "app/ads/AdService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/levelend/LevelContinuation.h"

REGISTER_SCRIPT(ChallengeLauncher);

void ChallengeLauncher::Play(int32_t index) {
    // Must not be shorter than the screen's own fade, or the table would be seen changing.
    constexpr float OpaqueAt = 0.3f;
    if (std::exchange(_isBusy, true))
        return;
    LevelContinuation::StartBehind(Contexts::sharedInstance().game, "ChallengeFadeScreen", OpaqueAt,
                                   [launcher = Handle<ChallengeLauncher>(this), index](GameEntity request) {
                                       request.AddStartChallenge(index);
                                       // The launcher may be gone by the time the screen is
                                       // opaque, so the handle is checked first.
                                       if (launcher)
                                           launcher->_isBusy = false;
                                   });
}

void ChallengeLauncher::PlayAfterVideo(int32_t index, const std::string& trigger, std::function<void()> onEarned) {
    if (std::exchange(_isBusy, true))
        return;
    const auto onClosed = [this, index, onEarned = std::move(onEarned)](bool earned) {
        // Cleared before `Play`, which would otherwise find the flag set and return without
        // starting.
        _isBusy = false;
        if (!earned)
            return;
        if (onEarned)
            onEarned();
        Play(index);
    };
    AdService::Instance().ShowRewardedVideo(this, trigger, onClosed, [this] { _isBusy = false; });
}
