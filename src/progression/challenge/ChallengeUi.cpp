/*
 * Gives a challenge's card the look of one state, by hiding what any state shows and then applying
 * the objects and the colour of the matching configuration.
 */
#include "progression/challenge/ChallengeUi.h"

#include "platform/scene/ScriptFields.h"

BINDABLE_ENUM(ChallengeState, Unavailable, Available, Unlocked, Failed, Completed);
REGISTER_SCRIPT(ChallengeUi);

void ChallengeUi::StateConfig::Bind(Fields& fields) {
    BIND(State, Color, Objects);
}

void ChallengeUi::SetState(ChallengeState state) {
    // Hiding needs a pass of its own. As configurations may share an object, a single loop would
    // let a later one hide what the chosen one has just shown.
    for (const StateConfig& config : StateConfigs)
        for (const Handle<SceneObject>& object : config.Objects)
            object->SetActive(false);
    for (const StateConfig& config : StateConfigs) {
        // A state without a configuration leaves all these objects hidden and the images in their
        // former colour.
        if (config.State != state)
            continue;
        for (const Handle<SceneObject>& object : config.Objects)
            object->SetActive(true);
        for (const Handle<UiImage>& image : ColoredImages)
            image->Color(config.Color);
    }
}

void ChallengeUi::Bind(Fields& fields) {
    BIND(StateConfigs, ColoredImages, RewardAmount);
    BIND(ChallengeLevelLabel, ReplayRewardAmountLabel, ScoreLabel, UnlockCostsLabel, UnavailableLabel);
    BIND(UnlockButton, PlayButton, PlayAgainButton, RetryButton);
}
