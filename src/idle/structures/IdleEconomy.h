// The idle game's arithmetic. It is single precision, and halves round to the even neighbour.
#pragma once

#include "idle/structures/IdleStructureId.h"
#include "model/config/IIdleConfig.h"

namespace IdleEconomy {

/// What each level of a decoration or an island upgrade adds to all income.
constexpr int32_t BonusPercentPerLevel = 5;

/// The record of one level of a structure: its experience, its price and, for a building, its income.
std::shared_ptr<const IdleStructureConfig> MakeLevel(const IIdleConfig& config, IdleStructureId id, int32_t level);

/// What an area pays for the summed income of its buildings, with the world's levels of decorations and upgrades.
int32_t AreaIncome(int32_t buildingIncome, int32_t bonusLevels);

} // namespace IdleEconomy
