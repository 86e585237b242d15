// The saved progress and counters. Their keys begin with the game's name.
#pragma once

#include "app/userdata/UserDataSystem.h"

/// What the saved progress's keys add to the game's name.
namespace SavedLevelKeys {
inline constexpr const char* CompletedLevels = ".CompletedLevels";
inline constexpr const char* HighestLevel = ".HighestLevel";
/// Present only while a won level's challenge or stacking level is still to come (`LevelService::SaveWin`).
inline constexpr const char* Won = ".Level.Won";
/// Beside it, while the challenge was failed and is retried from its fail popup: the challenge that the retry plays.
inline constexpr const char* RetriedChallenge = ".Challenge.Retried";
/// Beside a win saved before its level's coins were paid: those coins, which a start after a kill pays; and the level
/// that they are reported for.
inline constexpr const char* CoinsOwed = ".Level.CoinsOwed";
inline constexpr const char* CoinsOwedLevel = ".Level.CoinsOwedLevel";
} // namespace SavedLevelKeys

/// Takes over the progress that older versions saved without the game's name, where it is the greater.
class LevelUserDataMigrationSystem final : public System {
public:
    using System::System;

    void Initialize() override;
};

struct HighestLevelUserDataSystem final : UserDataSystem<GameEntity, HighestLevelComponent> {
    explicit HighestLevelUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = SavedLevelKeys::HighestLevel,
                                    .PerGame = true,
                                    .LegacyKey = "HighestLevelOnMode0",
                                    .Minimum = 0}) {}
};

/// A game that is closed on a won level saves the win, and so resumes at what its Continue would have started. The
/// oldest versions called this count "HighestLevel".
class CompletedLevelsUserDataSystem final : public UserDataSystem<GameEntity, CompletedLevelsComponent> {
public:
    explicit CompletedLevelsUserDataSystem(Contexts& contexts)
        : UserDataSystem(
              contexts,
              {.Key = SavedLevelKeys::CompletedLevels, .PerGame = true, .LegacyKey = "HighestLevel", .Minimum = 0}) {}

    void TearDown() override;
};

/// Also tells analytics.
class TotalLevelUserDataSystem final : public UserDataSystem<GameEntity, TotalLevelsComponent> {
public:
    explicit TotalLevelUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".Level.TotalLevels", .PerGame = true}) {}

private:
    void Save(const int32_t& value) override;
};

struct TotalLevelStartsUserDataSystem final : UserDataSystem<GameStateEntity, TotalLevelStartsComponent> {
    explicit TotalLevelStartsUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".TotalLevelStart", .PerGame = true}) {}
};

struct TotalLevelStartsFirstSessionUserDataSystem final
    : UserDataSystem<GameStateEntity, TotalLevelStartsFirstSessionComponent> {
    explicit TotalLevelStartsFirstSessionUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".TotalLevelStartsFirstSession", .PerGame = true}) {}
};

struct TotalLevelCompletesUserDataSystem final : UserDataSystem<GameStateEntity, TotalLevelCompletesComponent> {
    explicit TotalLevelCompletesUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".TotalLevelCompletes", .PerGame = true}) {}
};

struct TotalLevelCompletesFirstSessionUserDataSystem final
    : UserDataSystem<GameStateEntity, TotalLevelCompletesFirstSessionComponent> {
    explicit TotalLevelCompletesFirstSessionUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".TotalLevelCompletesFirstSession", .PerGame = true}) {}
};

struct TotalLevelRetriesUserDataSystem final : UserDataSystem<GameStateEntity, TotalLevelRetriesComponent> {
    explicit TotalLevelRetriesUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".TotalLevelRetries", .PerGame = true}) {}
};
