// Three ways to pay for a structure's next level, and the one system that grants it. A request that cannot be met is
// dropped. The order of the areas is not their concern: `IdlePurchases` asks only for what the player may have.
#pragma once

#include "model/System.h"

/// Takes the coins for a building's level.
class IdleUpgradeStructureWithCurrencySystem final : public GameReactiveSystem {
public:
    explicit IdleUpgradeStructureWithCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleBuyStructureUpgrade) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& buildings) override;
};

/// Spends a decoration's watched videos. Any that are left over buy further levels, one a frame.
class IdleUpgradeStructureWithAdsSystem final : public GameReactiveSystem {
public:
    explicit IdleUpgradeStructureWithAdsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureAdsWatched) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& decorations) override;
};

/// Passes on the request for an island upgrade, whose video was the payment.
class IdleUpgradeStructureWithLevelsSystem final : public GameReactiveSystem {
public:
    explicit IdleUpgradeStructureWithLevelsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleBuyStructureUpgrade) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& upgrades) override;
};

/// Raises the level, reports it, and has every area's income worked out again.
class IdleUpgradeStructureSystem final : public GameReactiveSystem {
public:
    explicit IdleUpgradeStructureSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureUpgrade) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& structures) override;
};
