// The lifetime counters. They stand after `StartLevelSystem`, and so see the statistics of the level being started.
#pragma once

#include "model/System.h"

/// Counts the starts of normal levels.
class TotalLevelStartsSystem final : public GameReactiveSystem {
public:
    explicit TotalLevelStartsSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartLevel) {}

private:
    void Execute(const GameEntities&) override;
};

/// Counts the wins of every type of level.
class TotalLevelCompletesSystem final : public GameReactiveSystem {
public:
    explicit TotalLevelCompletesSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    void Execute(const GameEntities&) override;
};

/// Counts the starts of a level that has been failed or restarted before.
class TotalLevelRetriesSystem final : public GameReactiveSystem {
public:
    explicit TotalLevelRetriesSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartLevel) {}

private:
    void Execute(const GameEntities&) override;
};
