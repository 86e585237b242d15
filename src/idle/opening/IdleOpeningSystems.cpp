/*
 * Gives each island its asset when the world appears, and takes asset and view away when it goes.
 * Asset names count from 1: island 0 loads Islands/Island-1.
 */
#include "idle/opening/IdleOpeningSystems.h"

#include <fmt/format.h>

void IdleIslandLoadSystem::Execute(const GameEntities&) {
    for (GameEntity island : _game.GetGroup(GameMatcher::IdleIsland)) {
        island.AddAsset(fmt::format("Islands/Island-{}", island.idleIsland().IslandIndex + 1));
        island.isIdleIslandLoaded(true);
    }
}

void IdleIslandUnloadSystem::Execute(const GameEntities&) {
    for (GameEntity island : _game.GetGroup(GameMatcher::IdleIslandLoaded)) {
        island.isIdleIslandLoaded(false);
        if (island.hasAsset())
            island.RemoveAsset();
        if (island.hasView())
            island.RemoveView();
    }
}
