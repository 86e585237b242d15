/*
 * Checks the idle configuration's tables against the islands and areas that are authored, so that
 * a lookup by island or area index finds an entry. The counts by island are checked first, then
 * those by area within each island, and last that each structure has levels. The messages name the
 * field at fault.
 */
#include "model/config/AssetIdleConfig.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace {

// Spare entries are allowed: with 4 islands, 5 entries pass and 3 fail.
void RequireEntries(std::string_view field, size_t entries, size_t needed, std::string_view each) {
    Require(entries >= needed, "{} has {} entries, but needs {}: one for each {}", field, entries, needed, each);
}

// An area may have no structures of a kind, but a listed structure must have a level.
template <class Structure>
void RequireLevels(std::string_view field, const std::vector<Structure>& structures) {
    for (const Structure& structure : structures)
        Require(!structure.Levels.empty(), "IdleIslands: one of the {} has no Levels", field);
}

} // namespace

void AssetIdleConfig::Check() const {
    // Levelling up goes on for as long as the experience covers a step.
    Require(!_experienceBase.empty() && std::ranges::min(_experienceBase) > 0,
            "ExperienceBase needs one or more entries, all above 0");

    // These two come before the loop, which indexes _levelMultiplierStart by island.
    RequireEntries("IslandMultiplier", _islandMultiplier.size(), _idleIslands.size(), "island");
    RequireEntries("LevelMultiplierStart", _levelMultiplierStart.size(), _idleIslands.size(), "island");
    for (size_t island = 0; island < _idleIslands.size(); ++island) {
        const std::vector<IdleAreaConfig>& areas = _idleIslands[island].Areas;
        RequireEntries(fmt::format("LevelMultiplierStart[{}].Multiplier", island),
                       _levelMultiplierStart[island].Multiplier.size(), areas.size(), "area");
        // This table and the next two are shared by all islands, so they must cover the island
        // with the most areas: islands of 3 and 5 areas need 5 entries.
        RequireEntries("AreaMultiplier", _areaMultiplier.size(), areas.size(), "area");
        RequireEntries("BuildingExp", _buildingExp.size(), areas.size(), "area");
        RequireEntries("IdleCooldownInSeconds", _idleCooldownInSeconds.size(), areas.size(), "area");
        for (const IdleAreaConfig& area : areas) {
            RequireLevels("Buildings", area.Buildings);
            RequireLevels("Decorations", area.Decorations);
            RequireLevels("IslandUpgrades", area.IslandUpgrades);
        }
    }
}
