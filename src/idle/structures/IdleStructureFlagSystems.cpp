/*
 * Derives the flags that gate a purchase from levels, prices, coins and the state of the islands.
 * They build on one another: upgradable reads maxed and locked, and unlockable reads the maxed
 * flag of a building in another area. Where one cause touches many structures, such as the coins
 * or an island, a system goes over its whole group instead of the entities that changed. A flag is
 * written as true or false each time, so one that no longer holds is withdrawn.
 */
#include "idle/structures/IdleStructureFlagSystems.h"

#include "idle/structures/IdleStructureId.h"
#include "model/config/IIdleConfig.h"

void IdleStructureAffordableSystem::Execute(const GameEntities&) {
    const int32_t balance = _game.currency().Value;
    for (GameEntity building : _game.GetGroup(GameMatcher::IdleCurrencyCosts))
        building.isIdleStructureAffordable(balance >= building.idleCurrencyCosts().Value);
}

IdleStructureUnlockableSystem::IdleStructureUnlockableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, {GameMatcher::IdleStructureUpgrade, GameMatcher::IdleIslandUnlocked.AddedOrRemoved(),
                                GameMatcher::StartLevel, GameMatcher::IdleLevelCosts, GameMatcher::IdleDecoration,
                                GameMatcher::IdleBuilding, GameMatcher::IdleIslandUpgrade,
                                GameMatcher::IdleStructureMaxed.AddedOrRemoved(),
                                GameMatcher::IdleStructureLocked.AddedOrRemoved()}) {}

void IdleStructureUnlockableSystem::Execute(const GameEntities&) {
    // The structure whose maxed flag changed is not the one that opens, so the changed entities
    // would be the wrong ones to visit.
    for (GameEntity structure : _game.GetGroup(GameMatcher::IdleStructureNextConfig)) {
        const IdleStructureId id = IdleStructureId::Of(structure);
        const GameEntity key = KeyBuildingFor(id.Island, id.Area);
        // A structure without a key building, as in the very first area, is open from the start.
        structure.isIdleStructureUnlockable(!key || key.isIdleStructureMaxed());
    }
}

// Only building 0 of the earlier area counts. Area 2 of island 1 looks to building (1, 1, 0). If
// island 0 has three areas, area 0 of island 1 looks to (0, 2, 0).
GameEntity IdleStructureUnlockableSystem::KeyBuildingFor(int32_t island, int32_t area) const {
    if (area > 0)
        return _game.GetEntityWithIdleBuilding(island, area - 1, 0);
    if (island == 0)
        return nullptr;
    const auto areasBefore = static_cast<int32_t>(_config.idle().IdleIslands()[island - 1].Areas.size());
    return _game.GetEntityWithIdleBuilding(island - 1, areasBefore - 1, 0);
}

void IdleStructureLockedSystem::Execute(const GameEntities&) {
    for (GameEntity structure : _game.GetGroup(GameMatcher::IdleStructureNextConfig)) {
        const GameEntity island = _game.GetEntityWithIdleIsland(structure.idleStructureOnIsland().Value);
        structure.isIdleStructureLocked(!island.isIdleIslandUnlocked());
    }
}

void IdleStructureMaxedSystem::Execute(const GameEntities& structures) {
    for (GameEntity structure : structures)
        structure.isIdleStructureMaxed(structure.idleStructureLevel().Value >= structure.idleStructureMaxLevel().Value);
}

IdleStructureUpgradableSystem::IdleStructureUpgradableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, {GameMatcher::IdleDecoration, GameMatcher::IdleBuilding, GameMatcher::IdleIslandUpgrade,
                                GameMatcher::IdleStructureMaxed.AddedOrRemoved(),
                                GameMatcher::IdleStructureLocked.AddedOrRemoved()}) {}

void IdleStructureUpgradableSystem::Execute(const GameEntities& structures) {
    for (GameEntity structure : structures) {
        // The lock bars buildings alone: a decoration on a locked island stays upgradable until it
        // is maxed.
        const bool barred = structure.hasIdleBuilding() && structure.isIdleStructureLocked();
        structure.isIdleStructureUpgradable(!structure.isIdleStructureMaxed() && !barred);
    }
}
