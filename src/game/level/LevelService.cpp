#include "game/level/LevelService.h"

#include "app/util/IntExtensions.h"
#include "game/level/LevelMetaDataUserDataSystems.h"
#include "game/provider/ILevelProvider.h"
#include "model/Contexts.h"
#include "model/config/ILevelConfig.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Global.h"
#include "platform/storage/Settings.h"

namespace {

constexpr std::string_view ChallengeOrdinalKey = "Challenge.Level";
constexpr std::string_view StackingOrdinalKey = "Stacking.Level";

struct LevelScope {
    Scope scope;
};

GameContext& SharedGame() {
    return Contexts::sharedInstance().game;
}

const IPlyfoldConfig& Tuning() {
    return Contexts::sharedInstance().config.plyfold();
}

void RequestLevel(int32_t level) {
    SharedGame().CreateEntity().AddStartLevel(level);
}

int32_t DueLevel() {
    return LevelService::IsAtLevelCap() ? LevelService::CompletedLevels() : LevelService::HighestLevel();
}

/// As the player sees it.
int32_t DueLevelNumber() {
    return SaturatingAdd(DueLevel(), 1);
}

int32_t RemovedShareOf(int32_t count) {
    return TruncateToInt(Contexts::sharedInstance().config.level().RemovedLowerLevels() * static_cast<float>(count));
}

void CountUp(std::string_view key) {
    Settings::SetInt(key, SaturatingAdd(Settings::GetInt(key), 1));
}

void BeginMetaDataUnlessHeld(int32_t level, const char* type) {
    GameContext& game = SharedGame();
    if (!game.hasCurrentLevelMetaData() || game.currentLevelMetaData().Type != type ||
        game.currentLevelMetaData().Level != level)
        game.ReplaceCurrentLevelMetaData(level, type, std::make_shared<LevelMetaData>());
}

} // namespace

int32_t LevelService::CompletedLevels() {
    return SharedGame().completedLevels().Value;
}

int32_t LevelService::CurrentLevel() {
    return SharedGame().currentLevel().Value;
}

int32_t LevelService::HighestLevel() {
    return SharedGame().highestLevel().Value;
}

int32_t LevelService::LevelCount() {
    return SharedGame().levelCount().Value;
}

bool LevelService::IsAtLevelCap() {
    return HighestLevel() >= LevelCount() - 1;
}

int32_t LevelService::RemovedLowerLevels() {
    return RemovedShareOf(LevelCount());
}

int32_t LevelService::RepeatingLevelCount() {
    return LevelCount() - RemovedLowerLevels();
}

bool LevelService::IsPlaying(std::string_view levelType) {
    return SharedGame().hasLevelType() ? SharedGame().levelType().Value == levelType : levelType == LevelType::Normal;
}

void LevelService::StartLevel(int32_t level) {
    level = std::max(level, 0);
    SharedGame().ReplaceHighestLevel(std::min(level, LevelCount()));
    SharedGame().ReplaceCompletedLevels(level);
    RequestLevel(level);
}

void LevelService::StartNextLevel() {
    SharedGame().ReplaceCompletedLevels(SaturatingAdd(CompletedLevels(), 1));
    RequestLevel(IsAtLevelCap() ? CompletedLevels() : HighestLevel() + 1);
}

void LevelService::StartPreviousLevel() {
    SharedGame().ReplaceCompletedLevels(std::max(CompletedLevels(), 1) - 1);
    RequestLevel(CompletedLevels() < HighestLevel() ? HighestLevel() - 1 : CompletedLevels());
}

void LevelService::StartCurrentLevel() {
    RequestLevel(DueLevel());
}

void LevelService::InitializeMetaData(int32_t level) {
    CurrentLevelMetaDataUserDataSystem::LoadMetaData();
    BeginMetaDataUnlessHeld(level, LevelType::Normal);
}

void LevelService::InitializeChallengeMetaData(int32_t level) {
    CurrentChallengeLevelMetaDataUserDataSystem::LoadMetaData(level);
    BeginMetaDataUnlessHeld(level, LevelType::Challenge);
}

void LevelService::ChangeMetaData(const std::function<void(LevelMetaData&)>& change) {
    const auto held = SharedGame().currentLevelMetaData();
    change(*held.Data);
    SharedGame().ReplaceCurrentLevelMetaData(held.Level, held.Type, held.Data);
}

void LevelService::CleanUp() {
    EndLevel();
    SharedGame().levelProvider().Value->CleanUp();
}

void LevelService::EndLevel() {
    SharedGame().isLevelReused(false);
    SharedGame().isLevelComplete(false);
    SharedGame().isLevelFailed(false);
    Global<LevelScope>().scope.Reset();
}

Lifetime LevelService::LevelLifetime() {
    return Global<LevelScope>().scope;
}

int32_t LevelService::ChallengeCurrentLevel() {
    return Settings::GetInt(ChallengeOrdinalKey);
}

void LevelService::ChallengeCurrentLevel(int32_t ordinal) {
    Settings::SetInt(ChallengeOrdinalKey, ordinal);
}

void LevelService::ChallengeSeen() {
    CountUp(ChallengeOrdinalKey);
}

int32_t LevelService::ChallengeLevelCount() {
    return SharedGame().challengeCount().Value;
}

int32_t LevelService::ChallengeRemovedLowerLevels() {
    return RemovedShareOf(ChallengeLevelCount());
}

int32_t LevelService::ChallengeRepeatingLevelCount() {
    return ChallengeLevelCount() - ChallengeRemovedLowerLevels();
}

void LevelService::StartCurrentChallenge() {
    if (IntExtensions::IsInIntervalSequence(DueLevelNumber(), Tuning().ChallengeStart(), Tuning().ChallengeInterval()))
        SharedGame().CreateEntity().AddStartChallenge(ChallengeCurrentLevel());
    else
        StartCurrentLevel();
}

int32_t LevelService::StackingCurrentLevel() {
    return Settings::GetInt(StackingOrdinalKey);
}

void LevelService::StackLevelSeen() {
    CountUp(StackingOrdinalKey);
}

bool LevelService::IsInStackInterval(int32_t level) {
    const int32_t start = Tuning().StartStackLevel(), interval = Tuning().IntervalStackLevels();
    return IntExtensions::IsInIntervalSequence(level, start, interval) &&
           IntExtensions::GetIndexInIntervalSequence(level, start, interval) < std::ssize(Tuning().StackHeights());
}

bool LevelService::StartCurrentStackingLevel() {
    const bool due = IsInStackInterval(DueLevelNumber());
    if (due)
        SharedGame().CreateEntity().AddStartStackLevel(StackingCurrentLevel());
    return due;
}
