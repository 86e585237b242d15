/*
 * Closes a level after the rules have flagged its end. Both systems store the end result, report
 * normal levels to tracking and then tell the level provider, whatever the level's type. A win
 * also checks whether it finishes the whole set of pictures.
 */
#include "game/level/LevelEndSystems.h"

#include "app/tracking/TrackingService.h"
#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "game/provider/ILevelProvider.h"
#include "model/config/ILevelConfig.h"
#include "model/level/LevelEndResult.h"

void LevelCompleteSystem::Initialize() {
    _game.ReplaceLevelCompletePopupDelay(_config.level().WinAnimationDuration());
}

void LevelCompleteSystem::Execute(const GameEntities&) {
    const LevelMetaData data = *_game.currentLevelMetaData().Data;
    _game.ReplaceLevelEndResult(data.Skipped ? LevelEndResult::Skip : LevelEndResult::Complete);
    if (LevelService::IsPlaying(LevelType::Normal)) {
        TrackingService& tracking = TrackingService::Instance();
        tracking.TrackLevelComplete(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                    _game.isLevelReused(), data);
        if (EndsAllLevels())
            tracking.TrackAllLevelsCompleted(LevelService::LevelCount(), _game.isLevelReused());
    }
    _game.levelProvider().Value->OnLevelComplete(LevelService::CurrentLevel());
}

bool LevelCompleteSystem::EndsAllLevels() const {
    // A first run ends at the last picture, a repeat only at the end of a cycle. With 10 pictures,
    // 4 of them left out of repeats, the sequence starts at 9 in steps of 6, so repeats end at 15
    // and 21 completed levels.
    return LevelService::IsAtLevelCap() &&
           (!_game.isLevelReused() ||
            IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(), LevelService::LevelCount() - 1,
                                                LevelService::RepeatingLevelCount()));
}

void LevelFailedSystem::Execute(const GameEntities&) {
    // Raised before the report below, which reads the statistics again and so includes this
    // failure.
    LevelService::ChangeMetaData([](LevelMetaData& data) { data.Fails = SaturatingAdd(data.Fails, 1); });
    _game.ReplaceLevelEndResult(LevelEndResult::Fail);
    if (LevelService::IsPlaying(LevelType::Normal))
        TrackingService::Instance().TrackLevelFail(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                   _game.isLevelReused(), *_game.currentLevelMetaData().Data);
    _game.levelProvider().Value->OnLevelFailed(LevelService::CurrentLevel());
}
