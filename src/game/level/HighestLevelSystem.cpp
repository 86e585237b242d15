/*
 * Turns a new CurrentLevel into HighestLevel and an analytics property, during normal levels only.
 */
#include "game/level/HighestLevelSystem.h"

#include "game/level/LevelService.h"
#include "platform/core/Numbers.h"
#include "platform/vendors/AnalyticsClient.h"

int32_t HighestLevelSystem::After(int32_t picture, int32_t completedLevels) {
    // With 10 pictures, highest 9 and 12 completed, repeating picture 4 gives max(9, min(4, 9)) =
    // 9. With only 5 completed, picture 5 lowers it to 5.
    const int32_t lowest = std::min(LevelService::HighestLevel(), completedLevels);
    return std::max(lowest, std::min(picture, LevelService::LevelCount() - 1));
}

void HighestLevelSystem::Execute(const GameEntities&) {
    if (!LevelService::IsPlaying(LevelType::Normal))
        return;
    const int32_t highest = After(LevelService::CurrentLevel(), LevelService::CompletedLevels());
    _game.ReplaceHighestLevel(highest);
    AnalyticsClient::Instance().SetUserProperty("highest_level", std::to_string(SaturatingAdd(highest, 1)));
}
