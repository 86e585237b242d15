#include "game/level/LevelService.h"

#include "app/hosting/HostedGame.h"
#include "app/userdata/UserData.h"
#include "app/util/IntExtensions.h"
#include "game/level/HighestLevelSystem.h"
#include "game/level/LevelDynamicLinkProcessor.h"
#include "game/level/LevelMetaDataUserDataSystems.h"
#include "game/level/LevelUserDataSystems.h"
#include "game/provider/ILevelProvider.h"
#include "model/Contexts.h"
#include "model/config/ILevelConfig.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Global.h"
#include "platform/storage/Settings.h"

#include <optional>
#include <utility>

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

/// Holds `CompletedLevels` while that level is won and saved so, and the challenge or the stacking level that its win
/// leads to is still to be played. The count itself moves on only when that has ended.
std::string WonKey() {
    return HostedGame::Name() + SavedLevelKeys::Won;
}

/// Beside the won level's mark, while its challenge was failed and is played again from its fail popup: the challenge
/// that the retry plays, which a restart resumes in place of the one due next.
std::string RetriedKey() {
    return HostedGame::Name() + SavedLevelKeys::RetriedChallenge;
}

std::string CoinsOwedKey() {
    return HostedGame::Name() + SavedLevelKeys::CoinsOwed;
}

std::string CoinsOwedLevelKey() {
    return HostedGame::Name() + SavedLevelKeys::CoinsOwedLevel;
}

bool IsWinSaved() {
    // No level has this number, so that a damaged mark marks none.
    constexpr int32_t NoLevel = -1;
    return UserData::LoadCount(WonKey(), NoLevel) == LevelService::CompletedLevels();
}

void SaveProgressKeys(int32_t completed, int32_t highest) {
    Settings::SetInt(HostedGame::Name() + SavedLevelKeys::CompletedLevels, completed);
    Settings::SetInt(HostedGame::Name() + SavedLevelKeys::HighestLevel, highest);
}

/// The progress that `StartNextLevel` will make, to be saved ahead of it.
std::pair<int32_t, int32_t> ProgressPastWin() {
    const int32_t completed = SaturatingAdd(LevelService::CompletedLevels(), 1);
    const int32_t highest = HighestLevelSystem::After(
        LevelService::IsAtLevelCap() ? completed : SaturatingAdd(LevelService::HighestLevel(), 1), completed);
    return {completed, highest};
}

/// What the win of the normal level being played leads to, whether or not a level link waits.
std::string_view FollowsWin() {
    const int32_t won = SaturatingAdd(LevelService::CompletedLevels(), 1);
    if (IntExtensions::IsInIntervalSequence(won, Tuning().ChallengeStart(), Tuning().ChallengeInterval()))
        return LevelType::Challenge;
    return LevelService::IsInStackInterval(won) ? LevelType::Stack : LevelType::Normal;
}

/// The challenge that a saved win leads to as the game comes up: one that was being retried, or the next one due.
std::optional<int32_t> DueChallenge() {
    if (!IsWinSaved())
        return std::nullopt;
    if (Settings::HasKey(RetriedKey()))
        return Settings::GetInt(RetriedKey());
    if (LevelService::NextAfterWin() == LevelType::Challenge)
        return LevelService::ChallengeCurrentLevel();
    return std::nullopt;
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

int32_t LevelService::StackingCurrentLevel() {
    return Settings::GetInt(StackingOrdinalKey);
}

void LevelService::StackLevelSeen(int32_t tower) {
    // Set past the tower rather than counted up, as its win may be saved more than once.
    Settings::SetInt(StackingOrdinalKey, SaturatingAdd(tower, 1));
}

bool LevelService::IsInStackInterval(int32_t level) {
    const int32_t start = Tuning().StartStackLevel(), interval = Tuning().IntervalStackLevels();
    return IntExtensions::IsInIntervalSequence(level, start, interval) &&
           IntExtensions::GetIndexInIntervalSequence(level, start, interval) < std::ssize(Tuning().StackHeights());
}

std::string_view LevelService::NextAfterWin() {
    if (LevelDynamicLinkProcessor::IsWaiting(Contexts::sharedInstance()))
        return LevelType::Normal;
    return FollowsWin();
}

void LevelService::SaveWin() {
    WinSave()();
}

std::function<void()> LevelService::WinSave() {
    GameContext& game = SharedGame();
    const bool isNormal = IsPlaying(LevelType::Normal);
    const bool hasEnded = game.isLevelComplete() || (!isNormal && game.isLevelFailed());
    if (!hasEnded)
        return [] {};
    // Level links live only in memory: the save leads on as if none waited, and the link's level clears the mark.
    if (isNormal && FollowsWin() != LevelType::Normal)
        return [won = CompletedLevels()] { Settings::SetInt(WonKey(), won); };
    std::optional<int32_t> tower;
    if (IsPlaying(LevelType::Stack))
        tower = CurrentLevel();
    return [progress = ProgressPastWin(), tower] {
        if (tower)
            StackLevelSeen(*tower);
        SaveProgressKeys(progress.first, progress.second);
        ForgetSavedWin();
    };
}

void LevelService::SaveWinBeforeItsCoins() {
    GameContext& game = SharedGame();
    if (game.isLevelComplete() && game.hasLevelEndCurrency()) {
        Settings::SetInt(CoinsOwedKey(), game.levelEndCurrency().Value);
        Settings::SetInt(CoinsOwedLevelKey(), CurrentLevel());
    }
    SaveWin();
}

std::function<void()> LevelService::WinSaveWithItsCoins() {
    return [save = WinSave()] {
        save();
        Settings::DeleteKey(CoinsOwedKey());
        Settings::DeleteKey(CoinsOwedLevelKey());
    };
}

std::optional<LevelService::OwedCoins> LevelService::CoinsOwed() {
    if (!Settings::HasKey(CoinsOwedKey()))
        return std::nullopt;
    return OwedCoins{.amount = UserData::LoadCount(CoinsOwedKey(), 0, 0),
                     .level = UserData::LoadCount(CoinsOwedLevelKey(), 0, 0)};
}

void LevelService::RetryChallenge() {
    const int32_t challenge = CurrentLevel();
    SharedGame().CreateEntity().AddStartChallenge(challenge);
    // Its failure saved the progress past the win that led here; the retry is that win's challenge again.
    SaveProgressKeys(CompletedLevels(), HighestLevel());
    Settings::SetInt(WonKey(), CompletedLevels());
    Settings::SetInt(RetriedKey(), challenge);
}

bool LevelService::StartCurrentStackingLevel() {
    const bool due = IsWinSaved() && !DueChallenge() && NextAfterWin() == LevelType::Stack;
    if (due)
        SharedGame().CreateEntity().AddStartStackLevel(StackingCurrentLevel());
    return due;
}

void LevelService::StartCurrentChallenge() {
    if (const std::optional<int32_t> challenge = DueChallenge())
        SharedGame().CreateEntity().AddStartChallenge(*challenge);
    else if (IsWinSaved())
        StartNextLevel();
    else
        StartCurrentLevel();
}

void LevelService::ForgetSavedWin() {
    Settings::DeleteKey(WonKey());
    Settings::DeleteKey(RetriedKey());
}
