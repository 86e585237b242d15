#pragma once

#include <cstdint>

class Fields;

/// One level of a structure. Records are shared and never change; cast one to the kind of its structure.
struct IdleStructureConfig {
    virtual ~IdleStructureConfig() = default;

    /// Granted on reaching this level.
    int32_t Experience = 0;
};

/// One level of a building.
struct IdleBuildingLevelConfig : IdleStructureConfig {
    /// The coins that reach this level, and the income at it.
    int32_t CurrencyCosts = 0;
    int32_t CurrencyGain = 0;

    void Bind(Fields& fields);
};

/// One level of a decoration.
struct IdleDecorationLevelConfig : IdleStructureConfig {
    /// The videos that reach this level.
    int32_t AdCosts = 0;

    void Bind(Fields& fields);
};

/// One level of an island upgrade.
struct IdleIslandUpgradeLevelConfig : IdleStructureConfig {
    int32_t LevelCost = 0;

    void Bind(Fields& fields);
};
