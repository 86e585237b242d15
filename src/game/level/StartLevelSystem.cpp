#include "game/level/StartLevelSystem.h"

#include "app/hosting/GameSwitcherService.h"
#include "app/tracking/TrackingService.h"
#include "game/level/GameSwitcherStartLevelParameter.h"
#include "game/level/LevelService.h"
#include "game/provider/ILevelProvider.h"
#include "model/config/ILevelConfig.h"
#include "platform/core/Numbers.h"

void StartLevelSystem::Initialize() {
    if (const auto start = GameSwitcherService::Instance().GetParameter<GameSwitcherStartLevelParameter>())
        LevelService::StartLevel(SaturatingSubtract(start->Level, 1));
    else if (!LevelService::StartCurrentStackingLevel())
        LevelService::StartCurrentChallenge();
}

void StartLevelSystem::Execute(const GameEntities& requests) {
    for (GameEntity request : requests)
        request.isDestroyed(true);
    const int32_t level = std::max(requests.back().startLevel().Value, 0);
    LevelService::InitializeMetaData(level);
    LevelService::CleanUp();

    const int32_t picture = _repeatCycle.PictureOf(level, {.pictureCount = LevelService::LevelCount(),
                                                           .removedLower = LevelService::RemovedLowerLevels(),
                                                           .shuffleGroups = _config.level().ShuffleGroups()});
    _game.ReplaceLevelType(LevelType::Normal);
    _game.ReplaceCurrentLevel(picture);
    _game.levelProvider().Value->CreateLevel(picture);
    _game.levelProvider().Value->OnLevelStart(picture);
    // Not before: while it is set, the provider would build the board from the last one's ingredients.
    _game.isLevelReused(level >= LevelService::LevelCount());

    TrackingService::Instance().TrackLevelStart(picture, LevelService::CompletedLevels(), _game.isLevelReused(),
                                                LevelType::Normal);
    _game.ReplaceTotalLevels(SaturatingAdd(_game.totalLevels().Value, 1));
}
