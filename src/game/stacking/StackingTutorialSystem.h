#pragma once

#include "model/System.h"
#include "platform/tween/Tween.h"

/// Stops the very first block that a player meets right above the tower, unless it has been dropped by then.
class StackingTutorialSystem final : public GameReactiveSystem {
public:
    explicit StackingTutorialSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::SpawnStackBlock, GameMatcher::LockStack}) {}

private:
    void Execute(const GameEntities&) override;

    Tween _timer;
};
