#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiLabel.h"

/// The coins of a won challenge, which hop into view.
class ChallengeRewardUiView final : public Script {
public:
    /// Hides them.
    void Setup();
    void SetReward(int32_t amount);
    /// The hop, for the caller's timeline.
    Tween Show();

    void Bind(Fields& fields) override;

private:
    Handle<RectTransform> Inside;
    Handle<UiLabel> RewardLabel;
};
