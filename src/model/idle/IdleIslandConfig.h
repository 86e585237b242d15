#pragma once

#include "model/idle/IdleIslandUnlockType.h"
#include "model/idle/IdleStructureConfig.h"

#include <vector>

/// An authored structure. Only the number of its levels counts, the unbuilt one included: their values are generated.
template <class Level>
struct IdleLevelsConfig {
    std::vector<Level> Levels;

    void Bind(Fields& fields);
};

using IdleBuildingConfig = IdleLevelsConfig<IdleBuildingLevelConfig>;
using IdleDecorationConfig = IdleLevelsConfig<IdleDecorationLevelConfig>;
using IdleIslandUpgradeConfig = IdleLevelsConfig<IdleIslandUpgradeLevelConfig>;

/// The structures of one area.
struct IdleAreaConfig {
    std::vector<IdleBuildingConfig> Buildings;
    std::vector<IdleDecorationConfig> Decorations;
    std::vector<IdleIslandUpgradeConfig> IslandUpgrades;

    void Bind(Fields& fields);
};

/// One island.
struct IdleIslandConfig {
    IdleIslandUnlockType UnlockType = IdleIslandUnlockType::Level;
    /// The puzzle level, counted from 1, that opens it.
    int32_t UnlockAmountRequired = 0;
    std::vector<IdleAreaConfig> Areas;

    void Bind(Fields& fields);
};
