/*
 * Stores the loaded configuration and builds the idle world's entities from it. The islands system
 * reads _config.idle(), so the configuration system must have run first. It goes through islands,
 * areas and their three lists of structures, and CreateStructure gives each structure its place,
 * its highest level and a record for each level.
 */
#include "idle/startup/IdleStartUpSystems.h"

#include "idle/structures/IdleEconomy.h"
#include "model/config/AssetIdleConfig.h"
#include "platform/core/Error.h"

void IdleInitializeConfigSystem::Initialize() {
    constexpr std::string_view Name = "Idle Config";
    const auto config = AssetIdleConfig::Load(Name);
    // Checked before it is stored, so that a failed load is reported here, by name.
    Require(config != nullptr, "There is no configuration \"{}\".", Name);
    _config.SetIdleConfig(config);
}

template <class Structure>
void IdleInitializeIslandsSystem::CreateStructures(IdleStructureId first, const std::vector<Structure>& structures) {
    // Only Index moves, while kind, island and area stay as given. Four configured levels give a
    // highest level of 3, since level 0 is one of them.
    for (IdleStructureId id = first; id.Index < std::ssize(structures); ++id.Index)
        CreateStructure(id, static_cast<int32_t>(structures[id.Index].Levels.size()) - 1);
}

void IdleInitializeIslandsSystem::Initialize() {
    const std::vector<IdleIslandConfig>& islands = _config.idle().IdleIslands();
    for (int32_t island = 0; island < std::ssize(islands); ++island) {
        const GameEntity entity = _game.CreateEntity();
        entity.AddIdleIsland(island);
        entity.AddIdleIslandConfig(islands[island]);

        const std::vector<IdleAreaConfig>& areas = islands[island].Areas;
        for (int32_t area = 0; area < std::ssize(areas); ++area) {
            _game.CreateEntity().AddIdleArea(island, area);
            CreateStructures({IdleStructureKind::Building, island, area}, areas[area].Buildings);
            CreateStructures({IdleStructureKind::Decoration, island, area}, areas[area].Decorations);
            CreateStructures({IdleStructureKind::IslandUpgrade, island, area}, areas[area].IslandUpgrades);
        }
    }
}

void IdleInitializeIslandsSystem::CreateStructure(IdleStructureId id, int32_t maxLevel) {
    const GameEntity structure = _game.CreateEntity();
    structure.AddIdleStructureOnIsland(id.Island);
    if (id.Kind == IdleStructureKind::Building)
        structure.AddIdleBuilding(id.Island, id.Area, id.Index);
    else if (id.Kind == IdleStructureKind::Decoration)
        structure.AddIdleDecoration(id.Island, id.Area, id.Index);
    else
        structure.AddIdleIslandUpgrade(id.Island, id.Area, id.Index);
    structure.AddIdleStructureMaxLevel(maxLevel);

    std::vector<std::shared_ptr<const IdleStructureConfig>> levels;
    // Level 0 is included, so a level is also its position in the list. The configuration's own
    // list of levels only sets how many there are, and IdleEconomy works out the records.
    for (int32_t level = 0; level <= maxLevel; ++level)
        levels.push_back(IdleEconomy::MakeLevel(_config.idle(), id, level));
    structure.AddIdleStructureConfigs(std::move(levels));
}
