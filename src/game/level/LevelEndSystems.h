// The rules end a level by setting `LevelComplete` or `LevelFailed`. These systems record and report that, and hand
// the end to the provider.
#pragma once

#include "model/System.h"

class LevelCompleteSystem final : public GameReactiveSystem {
public:
    explicit LevelCompleteSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

    void Initialize() override;

private:
    void Execute(const GameEntities&) override;
    /// Whether this is the last picture, or the last level of a repeat cycle.
    bool EndsAllLevels() const;
};

class LevelFailedSystem final : public GameReactiveSystem {
public:
    explicit LevelFailedSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelFailed) {}

private:
    void Execute(const GameEntities&) override;
};
