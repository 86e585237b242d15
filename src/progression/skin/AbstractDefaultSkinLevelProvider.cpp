/*
 * Ends a won level with particles, then schedules a celebration whose popup depends on the skins
 * still locked, the level reached and the chests.
 */
#include "progression/skin/AbstractDefaultSkinLevelProvider.h"

#include "game/skin/SkinService.h"
#include "model/config/ILevelConfig.h"
#include "model/config/ISkinConfig.h"

void AbstractDefaultSkinLevelProvider::OnLevelComplete(int32_t level) {
    PlayLevelCompleteParticles();
    // The level after this one is compared: with a minimum of 5, completing level 4 already
    // qualifies. The 64-bit sum cannot overflow at the largest level.
    const bool earnsProgress = !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty() &&
                               int64_t{level} + 1 >= _config.skin().MinLevelForProgressSkin();
    OpenDefaultCompletePopup(GamePopup(earnsProgress ? "LevelCompleteSkinPopup" : "LevelCompletePopup"));
}

void AbstractDefaultSkinLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    // The chests are asked when the callback runs, not when it is scheduled. `popup` is captured
    // by copy because the caller's string is gone by then.
    ScheduleLevelEnd(_config.level().WinAnimationDuration(),
                     [this, popup] { Celebrate(_game.isChestReady() ? "ChestsPopup" : popup); });
}
