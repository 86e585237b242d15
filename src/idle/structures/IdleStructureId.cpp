/*
 * Reads a structure's kind and place off its entity and builds names from them. `Of` takes
 * whatever is neither building nor decoration for an island upgrade, so it must be given one of
 * the three. Asset names count from 1, details from 0.
 */
#include "idle/structures/IdleStructureId.h"

#include <fmt/format.h>

IdleStructureId IdleStructureId::Of(GameEntity structure) {
    if (structure.hasIdleBuilding()) {
        const auto& [island, area, index] = structure.idleBuilding();
        return {IdleStructureKind::Building, island, area, index};
    }
    if (structure.hasIdleDecoration()) {
        const auto& [island, area, index] = structure.idleDecoration();
        return {IdleStructureKind::Decoration, island, area, index};
    }
    const auto& [island, area, index] = structure.idleIslandUpgrade();
    return {IdleStructureKind::IslandUpgrade, island, area, index};
}

std::string IdleStructureId::AssetName(int32_t level) const {
    // Indexed by `Kind`, so the order must stay that of the enum.
    constexpr std::string_view KindNames[] = {"Building", "Decoration", "IslandUpgrade"};
    return fmt::format("{0}s-{1}/{0}_{1}_{2}_{3}_{4}", KindNames[static_cast<int>(Kind)], Island + 1, Area + 1,
                       Index + 1, level);
}

std::string IdleStructureId::IconName(int32_t level) const {
    // Building (0, 1, 2) at level 3 gets "Icons/Buildings-1/Building_1_2_1_3".
    const IdleStructureId pictured{Kind, Island, Area, Kind == IdleStructureKind::Building ? 0 : Index};
    return "Icons/" + pictured.AssetName(level);
}

std::string IdleStructureId::Details() const {
    return fmt::format("{}_{}_{}", Island, Area, Index);
}
