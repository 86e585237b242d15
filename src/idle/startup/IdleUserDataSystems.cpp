/*
 * Names the saved values of the idle entities and loads those that need more than the plain load.
 * The names are built from each entity's own indices, so its components must be there first.
 * Changing a format would cut off what players have already saved.
 */
#include "idle/startup/IdleUserDataSystems.h"

#include "app/time/TimeService.h"
#include "idle/structures/IdleStructureId.h"

std::string IdleIslandUnlockedUserDataSystem::Key(GameEntity island) const {
    return fmt::format("Game.Idle.Island.{}.Unlocked", island.idleIsland().IslandIndex);
}

std::string IdleIslandUnlockSeenUserDataSystem::Key(GameEntity island) const {
    return fmt::format("Game.Idle.Island.{}.UnlockSeen", island.idleIsland().IslandIndex);
}

std::string IdleAreaLastCollectedUserDataSystem::Key(GameEntity area) const {
    return fmt::format("Game.Idle.Area.{}.LastCollected", area.idleArea().AreaIndex);
}

DateTime IdleAreaLastCollectedUserDataSystem::Load(GameEntity area) const {
    // A new area thus starts its wait now, instead of finding a long one already over.
    return Settings::HasKey(Key(area)) ? EntityUserDataSystem::Load(area) : TimeService::Instance().UtcNow();
}

std::string IdleStructureLevelUserDataSystem::Key(GameEntity structure) const {
    const IdleStructureId id = IdleStructureId::Of(structure);
    // Building 3 of area 2 on island 1 is saved under "Game.Idle.Building.1-2-3.Level".
    return fmt::format("Game.Idle.{}.{}-{}-{}.Level", _kindName, id.Island, id.Area, id.Index);
}

std::string IdleStructureLevelUserDataSystem::LegacyKey(GameEntity structure) const {
    // From when there was only one island.
    const IdleStructureId id = IdleStructureId::Of(structure);
    return id.Island == 0 ? fmt::format("Game.Idle.{}.{}-{}.Level", _kindName, id.Area, id.Index) : "";
}

int32_t IdleStructureLevelUserDataSystem::Load(GameEntity structure) const {
    // The upper bound follows the configuration, so that a saved level does not lie beyond the
    // structure's last record.
    return UserData::LoadCount(Key(structure), 0, 0, structure.idleStructureMaxLevel().Value);
}

std::string IdleDecorationAdsWatchedUserDataSystem::Key(GameEntity decoration) const {
    const IdleStructureId id = IdleStructureId::Of(decoration);
    return fmt::format("Game.Idle.Decoration.{}-{}.AdsWatched", id.Area, id.Index);
}

int32_t IdleDecorationAdsWatchedUserDataSystem::Load(GameEntity decoration) const {
    // No upper bound is given here, unlike for levels.
    return UserData::LoadCount(Key(decoration), 0, 0);
}
