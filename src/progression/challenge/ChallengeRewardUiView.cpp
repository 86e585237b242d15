/*
 * Shrinks the reward to nothing in `Setup`, and returns from `Show` a timeline that lets it grow
 * and hop. `Setup` has to come first, or there is no growth to be seen.
 */
#include "progression/challenge/ChallengeRewardUiView.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(ChallengeRewardUiView);

void ChallengeRewardUiView::Setup() {
    Inside->localScale(Vector3(0));
}

void ChallengeRewardUiView::SetReward(int32_t amount) {
    RewardLabel->Text(fmt::format("x{}", amount));
}

Tween ChallengeRewardUiView::Show() {
    // Growth runs from 0.2 to 0.7 seconds. The hop reaches its height of 80 at 0.4 and is back at
    // 0 by 0.6, so the reward lands while it is still growing.
    constexpr float StartAt = 0.2f, GrowSeconds = 0.5f, HopSeconds = 0.2f, HopHeight = 80;
    return Tweens::Sequence(this)
        .Insert(StartAt, Tweens::Scale(Inside, 1.0f, GrowSeconds))
        .Insert(StartAt, Tweens::AnchoredMoveY(Inside, HopHeight, HopSeconds).Eased(Ease::OutQuad))
        .Insert(StartAt + HopSeconds, Tweens::AnchoredMoveY(Inside, 0, HopSeconds).Eased(Ease::InQuad));
}

void ChallengeRewardUiView::Bind(Fields& fields) {
    BIND(Inside, RewardLabel);
}
