#pragma once

#include "model/System.h"

/// Keeps `HighestLevel` at the picture being played, from which a repeated picture never lowers it.
class HighestLevelSystem final : public GameReactiveSystem {
public:
    explicit HighestLevelSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CurrentLevel) {}

    /// What `HighestLevel` becomes on reaching `picture` with so many levels completed.
    static int32_t After(int32_t picture, int32_t completedLevels);

private:
    void Execute(const GameEntities&) override;
};
