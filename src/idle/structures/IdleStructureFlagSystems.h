// The five flags that say what the player may do with a structure.
#pragma once

#include "model/System.h"

/// A building is affordable while the coins cover its next price.
class IdleStructureAffordableSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureAffordableSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::Currency, GameMatcher::IdleCurrencyCosts}) {}

private:
    void Execute(const GameEntities&) override;
};

/// An area's turn comes when the first building of the area before it, across islands, is at its highest level.
class IdleStructureUnlockableSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureUnlockableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) override { return true; }
    void Execute(const GameEntities&) override;
    GameEntity KeyBuildingFor(int32_t island, int32_t area) const;
};

/// A structure is locked while its island is.
class IdleStructureLockedSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureLockedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::IdleIslandUnlocked.AddedOrRemoved(), GameMatcher::IdleLevel,
                                    GameMatcher::IdleStructureNextConfig}) {}

private:
    void Execute(const GameEntities&) override;
};

/// A structure is maxed from its highest level on.
class IdleStructureMaxedSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureMaxedSystem(Contexts& contexts)
        : ReactiveSystem(contexts,
                         GameMatcher::AllOf(GameMatcher::IdleStructureLevel, GameMatcher::IdleStructureMaxLevel)) {}

private:
    void Execute(const GameEntities& structures) override;
};

/// A structure is upgradable until it is maxed; a building also needs its island unlocked.
class IdleStructureUpgradableSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureUpgradableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) override { return entity.hasIdleStructureOnIsland(); }
    void Execute(const GameEntities& structures) override;
};
