#include "game/level/LevelMetaDataUserDataSystems.h"

#include "app/hosting/HostedGame.h"
#include "game/level/LevelMetaDataJson.h"
#include "game/level/LevelService.h"
#include "platform/core/Console.h"
#include "platform/storage/Settings.h"

namespace {

std::string NormalMetaDataKey() {
    return HostedGame::Name() + ".Level.Normal.MetaData";
}

std::string ChallengeMetaDataKey(int32_t level) {
    return fmt::format("{}.Level.Challenge.{}.MetaData", HostedGame::Name(), level);
}

void RestoreMetaData(std::string_view text, const char* type) {
    if (const auto saved = LevelMetaDataJson::Parse(text))
        Contexts::sharedInstance().game.ReplaceCurrentLevelMetaData(saved->Level, type,
                                                                    std::make_shared<LevelMetaData>(saved->Data));
}

void SaveMetaData(const std::string& key, const CurrentLevelMetaData& held) {
    Settings::SetString(key, LevelMetaDataJson{held.Level, *held.Data}.Write(held.Type));
}

} // namespace

void CurrentLevelMetaDataUserDataSystem::LoadMetaData() {
    const std::string text = Settings::GetString(NormalMetaDataKey());
    if (!text.empty())
        Console::Log("{}", text);
    RestoreMetaData(text, LevelType::Normal);
}

void CurrentLevelMetaDataUserDataSystem::Execute(const GameEntities&) {
    if (LevelService::IsPlaying(LevelType::Normal))
        SaveMetaData(NormalMetaDataKey(), _game.currentLevelMetaData());
}

void CurrentChallengeLevelMetaDataUserDataSystem::LoadMetaData(int32_t level) {
    RestoreMetaData(Settings::GetString(ChallengeMetaDataKey(level)), LevelType::Challenge);
}

void CurrentChallengeLevelMetaDataUserDataSystem::Execute(const GameEntities&) {
    if (LevelService::IsPlaying(LevelType::Challenge))
        SaveMetaData(ChallengeMetaDataKey(LevelService::CurrentLevel()), _game.currentLevelMetaData());
}
