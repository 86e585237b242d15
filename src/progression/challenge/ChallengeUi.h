#pragma once

#include "model/challenge/ChallengeState.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiImage.h"
#include "ui/widgets/UiLabel.h"

/// The parts of a challenge's card, and its look in each state.
class ChallengeUi final : public Script {
public:
    struct StateConfig {
        ChallengeState State = ChallengeState::Unavailable;
        ::Color Color;
        /// What this state shows. Several states may name the same object.
        std::vector<Handle<SceneObject>> Objects;

        void Bind(Fields& fields);
    };

    std::vector<StateConfig> StateConfigs;
    std::vector<Handle<UiImage>> ColoredImages;
    std::vector<Handle<UiLabel>> RewardAmount;
    Handle<UiLabel> ChallengeLevelLabel, ReplayRewardAmountLabel, ScoreLabel, UnlockCostsLabel, UnavailableLabel;
    Handle<UiButtonBase> UnlockButton, PlayButton, PlayAgainButton, RetryButton;

    void SetState(ChallengeState state);

    void Bind(Fields& fields) override;
};
