#pragma once

#include "model/System.h"

/// Base of the rules that unlock islands, one for each type of unlock. An island is never locked again.
template <class E>
class IdleIslandUnlockSystem : public ReactiveSystem<E> {
protected:
    IdleIslandUnlockSystem(Contexts& contexts, ecs::Trigger<E> trigger)
        : ReactiveSystem<E>(contexts, std::move(trigger)),
          _lockedIslands(
              contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleIsland, GameMatcher::IdleIslandConfig)
                                         .NoneOf(GameMatcher::IdleIslandUnlocked))) {}

    virtual IdleIslandUnlockType UnlockType() const = 0;
    /// Gets the islands of that type which are still locked.
    virtual void Execute(const std::vector<E>& entities, const GameEntities& islands) = 0;

private:
    void Execute(const std::vector<E>& entities) final {
        GameEntities islands = _lockedIslands.GetEntities();
        std::erase_if(islands,
                      [this](GameEntity island) { return island.idleIslandConfig().Value.UnlockType != UnlockType(); });
        Execute(entities, islands);
    }

    GameGroup _lockedIslands;
};

/// Unlocks an island when the player reaches its puzzle level.
class IdleIslandLevelUnlockSystem final : public IdleIslandUnlockSystem<GameEntity> {
public:
    explicit IdleIslandLevelUnlockSystem(Contexts& contexts)
        : IdleIslandUnlockSystem(contexts, GameMatcher::CompletedLevels) {}

private:
    IdleIslandUnlockType UnlockType() const override { return IdleIslandUnlockType::Level; }

    void Execute(const GameEntities&, const GameEntities& islands) override {
        const int64_t reached = int64_t{_game.completedLevels().Value} + 1;
        for (GameEntity island : islands)
            island.isIdleIslandUnlocked(reached >= island.idleIslandConfig().Value.UnlockAmountRequired);
    }
};
