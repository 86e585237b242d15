#include "game/level/StartLevelSystem.h"

#include "app/hosting/GameSwitcherService.h"
#include "app/tracking/TrackingService.h"
#include "game/level/GameSwitcherStartLevelParameter.h"
#include "game/level/LevelService.h"
#include "game/provider/ILevelProvider.h"
#include "model/config/ILevelConfig.h"
#include "platform/core/Numbers.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tweens.h"

namespace {
/// Longer than any view takes to close.
constexpr float UnloadAfterSeconds = 1;
} // namespace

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
    LevelService::ForgetSavedWin();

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
    // Once the last level's views have closed, what they alone held (the models and textures of ingredients that this
    // level lacks) is let go of, so that a long run of levels holds no more than the levels in play.
    Tweens::After(LevelService::LevelLifetime(), UnloadAfterSeconds, Resources::UnloadUnused);
}
