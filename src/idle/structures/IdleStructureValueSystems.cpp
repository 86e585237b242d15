/*
 * Looks up a structure's records by its level: with records 0 to 3, level 2 gives records 2 and 3,
 * while level 3 gives record 3 twice.
 */
#include "idle/structures/IdleStructureValueSystems.h"

#include "app/util/IntExtensions.h"

void IdleStructureConfigSystem::Execute(const GameEntities& structures) {
    for (GameEntity structure : structures) {
        const auto& records = structure.idleStructureConfigs().Value;
        const int32_t level = structure.idleStructureLevel().Value;
        structure.ReplaceIdleStructureConfig(IntExtensions::GetAtIndexClamped(records, level));
        structure.ReplaceIdleStructureNextConfig(IntExtensions::GetAtIndexClamped(records, SaturatingAdd(level, 1)));
    }
}
