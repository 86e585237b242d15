// The life of a block, apart from what its view does.
#pragma once

#include "model/System.h"

/// Makes the next block, or finishes a tower that has reached its height.
class SpawnStackBlockSystem final : public GameReactiveSystem {
public:
    explicit SpawnStackBlockSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::SpawnStackBlock) {}

private:
    void Execute(const GameEntities&) override;
    int32_t NextIngredient();

    /// Runs on from one level to the next.
    size_t _skinIndex = 0;
};

/// Counts a tap, hit or miss, and lets the camera climb with the tower.
class PlaceStackBlockSystem final : public GameReactiveSystem {
public:
    explicit PlaceStackBlockSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LockStack) {}

private:
    void Execute(const GameEntities&) override;
};

/// Removes an offcut that has fallen out of sight, and all of them when the level is complete.
class DestroyFallingBlocksSystem final : public System {
public:
    explicit DestroyFallingBlocksSystem(Contexts& contexts)
        : System(contexts), _fallingBlocks(_game.GetGroup(GameMatcher::FallingBlock)) {}

    void Execute() override;

private:
    GameGroup _fallingBlocks;
};
