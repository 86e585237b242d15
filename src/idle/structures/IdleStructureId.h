#pragma once

#include "model/Contexts.h"

/// The three kinds of structure, in the order in which an area lists them.
enum class IdleStructureKind { Building, Decoration, IslandUpgrade };

/// Which structure an entity is. All indices count from 0.
struct IdleStructureId {
    IdleStructureKind Kind = IdleStructureKind::Building;
    int32_t Island = 0;
    int32_t Area = 0;
    /// Among those of its kind in its area.
    int32_t Index = 0;

    static IdleStructureId Of(GameEntity structure);

    /// The name of its template or model at a level, such as "Decorations-1/Decoration_1_2_1_3".
    std::string AssetName(int32_t level) const;
    /// The name of its sprite at a level. An area's buildings look alike, and share theirs.
    std::string IconName(int32_t level) const;
    /// Its indices as reports and ad placements give them, such as "0_1_0".
    std::string Details() const;

    auto operator<=>(const IdleStructureId&) const = default;
};
