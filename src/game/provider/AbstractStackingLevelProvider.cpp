/*
 * While a challenge is being played, either end of the level opens a challenge popup named for the
 * active game; otherwise the base class presents the end as usual.
 */
#include "game/provider/AbstractStackingLevelProvider.h"

#include "game/level/LevelService.h"

void AbstractStackingLevelProvider::OnLevelComplete(int32_t level) {
    if (LevelService::IsPlaying(LevelType::Challenge))
        OpenDefaultCompletePopup(GamePopup("ChallengeCompletePopup"));
    else
        AbstractDefaultLevelProvider::OnLevelComplete(level);
}

void AbstractStackingLevelProvider::OnLevelFailed(int32_t level) {
    if (LevelService::IsPlaying(LevelType::Challenge))
        OpenDefaultFailPopup(GamePopup("ChallengeFailPopup"));
    else
        AbstractDefaultLevelProvider::OnLevelFailed(level);
}
