/*
 * Moves the statistics of the current level between the game context and the settings. Normal
 * levels share one record, while a challenge has its own, with its number in the key. Both kinds
 * pass through the same component, so the type check before a save keeps one from overwriting the
 * other.
 */
#include "game/level/LevelMetaDataUserDataSystems.h"

#include "app/hosting/HostedGame.h"
#include "app/userdata/UserData.h"
#include "game/level/LevelMetaDataJson.h"
#include "game/level/LevelService.h"
#include "platform/core/Console.h"

namespace {

std::string NormalMetaDataKey() {
    return HostedGame::Name() + ".Level.Normal.MetaData";
}

std::string ChallengeMetaDataKey(int32_t level) {
    return fmt::format("{}.Level.Challenge.{}.MetaData", HostedGame::Name(), level);
}

void RestoreMetaData(const std::string& key, std::string_view text, const char* type) {
    // The record may belong to another level. LevelService compares level and type after loading,
    // and begins fresh statistics when they differ.
    if (const auto saved = LevelMetaDataJson::Parse(text))
        Contexts::sharedInstance().game.ReplaceCurrentLevelMetaData(saved->Level, type,
                                                                    std::make_shared<LevelMetaData>(saved->Data));
    else if (!text.empty())
        UserData::WarnChanged(key, UserData::Quoted(text), "none");
}

void SaveMetaData(const std::string& key, const CurrentLevelMetaData& held) {
    Settings::SetString(key, LevelMetaDataJson{held.Level, *held.Data}.Write(held.Type));
}

} // namespace

// Also called by LevelService when it prepares a normal level, since a challenge may have taken
// the component over in between.
void CurrentLevelMetaDataUserDataSystem::LoadMetaData() {
    const std::string key = NormalMetaDataKey(), text = Settings::GetString(key);
    if (!text.empty())
        Console::Log("{}", text);
    RestoreMetaData(key, text, LevelType::Normal);
}

void CurrentLevelMetaDataUserDataSystem::Execute(const GameEntities&) {
    // Holds as well while no level type is set.
    if (LevelService::IsPlaying(LevelType::Normal))
        SaveMetaData(NormalMetaDataKey(), _game.currentLevelMetaData());
}

void CurrentChallengeLevelMetaDataUserDataSystem::LoadMetaData(int32_t level) {
    const std::string key = ChallengeMetaDataKey(level);
    RestoreMetaData(key, Settings::GetString(key), LevelType::Challenge);
}

void CurrentChallengeLevelMetaDataUserDataSystem::Execute(const GameEntities&) {
    if (LevelService::IsPlaying(LevelType::Challenge))
        SaveMetaData(ChallengeMetaDataKey(LevelService::CurrentLevel()), _game.currentLevelMetaData());
}
