#include "game/level/LevelUserDataSystems.h"

#include "game/level/HighestLevelSystem.h"
#include "game/level/LevelService.h"
#include "platform/core/Numbers.h"
#include "platform/vendors/AnalyticsClient.h"

void LevelUserDataMigrationSystem::Initialize() {
    if (!_app.isActiveGame())
        return;
    for (const std::string suffix : {".CompletedLevels", ".HighestLevel"})
        UserData::MigrateGreater("Game" + suffix, HostedGame::Name() + suffix);
}

void HighestLevelUserDataSystem::TearDown() {
    if (!_game.isLevelComplete())
        return;
    const int32_t completed = SaturatingAdd(LevelService::CompletedLevels(), 1);
    Save(HighestLevelSystem::After(LevelService::IsAtLevelCap() ? completed : LevelService::HighestLevel() + 1,
                                   completed));
}

void CompletedLevelsUserDataSystem::TearDown() {
    if (_game.isLevelComplete())
        Save(SaturatingAdd(LevelService::CompletedLevels(), 1));
}

void TotalLevelUserDataSystem::Save(const int32_t& value) {
    UserDataSystem::Save(value);
    AnalyticsClient::Instance().SetUserProperty("total_levels", std::to_string(value));
}
