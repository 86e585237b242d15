/*
 * Picks the result popup by the type of the level on the table, and leaves the other cases to the
 * default provider.
 */
#include "game/provider/AbstractChallengeLevelProvider.h"

#include "game/level/LevelService.h"

void AbstractChallengeLevelProvider::OnLevelComplete(int32_t level) {
    if (LevelService::IsPlaying(LevelType::Challenge))
        OpenDefaultCompletePopup(GamePopup("ChallengeCompletePopup"));
    else if (LevelService::IsPlaying(LevelType::Stack))
        OpenDefaultCompletePopup(StackingCompletePopup);
    else
        AbstractDefaultLevelProvider::OnLevelComplete(level);
}

void AbstractChallengeLevelProvider::OnLevelFailed(int32_t level) {
    // A failed stacking level has no branch here and gets the default fail popup.
    if (LevelService::IsPlaying(LevelType::Challenge))
        OpenDefaultFailPopup(GamePopup("ChallengeFailPopup"));
    else
        AbstractDefaultLevelProvider::OnLevelFailed(level);
}
