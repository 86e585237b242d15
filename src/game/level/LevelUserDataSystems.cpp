/*
 * Carries older progress over to the running game's keys, saves a win still on the table at
 * shutdown, and reports the level total.
 */
#include "game/level/LevelUserDataSystems.h"

#include "game/level/LevelService.h"
#include "platform/vendors/AnalyticsClient.h"

void LevelUserDataMigrationSystem::Initialize() {
    if (!_app.isActiveGame())
        return;
    for (const std::string suffix : {SavedLevelKeys::CompletedLevels, SavedLevelKeys::HighestLevel})
        UserData::MigrateGreater("Game" + suffix, HostedGame::Name() + suffix);
}

void CompletedLevelsUserDataSystem::TearDown() {
    if (_game.isLevelComplete())
        LevelService::SaveWin();
}

void TotalLevelUserDataSystem::Save(const int32_t& value) {
    // This override replaces the base's save, so without this call the count would reach analytics
    // only.
    UserDataSystem::Save(value);
    AnalyticsClient::Instance().SetUserProperty("total_levels", std::to_string(value));
}
