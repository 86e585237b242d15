// The saved progress and counters. Their keys begin with the game's name.
#pragma once

#include "app/userdata/UserDataSystem.h"

/// Takes over the progress that older versions saved without the game's name, where it is the greater.
class LevelUserDataMigrationSystem final : public System {
public:
    using System::System;

    void Initialize() override;
};

/// A game that is closed on a won level resumes at the next one, as if the player had continued.
class HighestLevelUserDataSystem final : public UserDataSystem<GameEntity, HighestLevelComponent> {
public:
    explicit HighestLevelUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts,
                         {.Key = ".HighestLevel", .PerGame = true, .LegacyKey = "HighestLevelOnMode0", .Minimum = 0}) {}

    void TearDown() override;
};

/// Saves a pending win in the same way. The oldest versions called this count "HighestLevel".
class CompletedLevelsUserDataSystem final : public UserDataSystem<GameEntity, CompletedLevelsComponent> {
public:
    explicit CompletedLevelsUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts,
                         {.Key = ".CompletedLevels", .PerGame = true, .LegacyKey = "HighestLevel", .Minimum = 0}) {}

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
