/*
 * Works out what each level of a structure costs and yields, and what an area pays. MakeLevel
 * picks the record by kind: a building's numbers depend on its level, island and area, while
 * decorations and island upgrades cost the same at each level. A building's step count and base
 * income saturate instead of wrapping round.
 */
#include "idle/structures/IdleEconomy.h"

#include "platform/core/Numbers.h"

namespace {

IdleBuildingLevelConfig BuildingLevel(const IIdleConfig& config, IdleStructureId id, int32_t level) {
    const float priceStep = config.Difficulty() * static_cast<float>(config.BaseValue());
    const int32_t steps = SaturatingAdd(config.LevelMultiplierStart()[id.Island].Multiplier[id.Area], level - 1);
    const auto baseIncome = static_cast<float>(SaturatingMultiply(config.BaseValue(), level));

    IdleBuildingLevelConfig record;
    record.Experience = config.BuildingExp()[id.Area];
    // With a difficulty of 1.5, a base value of 10 and a start of 4, level 3 costs 15 * 6 = 90.
    record.CurrencyCosts = RoundToInt(priceStep * static_cast<float>(steps));
    record.CurrencyGain =
        RoundToInt(config.AreaMultiplier()[id.Area] * baseIncome * config.IslandMultiplier()[id.Island]);
    return record;
}

/// A level that costs one video.
template <class Record>
std::shared_ptr<Record> VideoLevel(const IIdleConfig& config, int32_t Record::*cost) {
    const auto record = std::make_shared<Record>();
    record->Experience = config.DecorationExp();
    (*record).*cost = 1;
    return record;
}

} // namespace

std::shared_ptr<const IdleStructureConfig> IdleEconomy::MakeLevel(const IIdleConfig& config, IdleStructureId id,
                                                                  int32_t level) {
    if (id.Kind == IdleStructureKind::Building)
        return std::make_shared<IdleBuildingLevelConfig>(BuildingLevel(config, id, level));
    if (id.Kind == IdleStructureKind::Decoration)
        return VideoLevel(config, &IdleDecorationLevelConfig::AdCosts);
    return VideoLevel(config, &IdleIslandUpgradeLevelConfig::LevelCost);
}

int32_t IdleEconomy::AreaIncome(int32_t buildingIncome, int32_t bonusLevels) {
    // The divisor is a float, since 5 / 100 in whole numbers is 0.
    constexpr float BonusPerLevel = BonusPercentPerLevel / 100.0f;
    // Levels add up and do not compound: 3 of them on an income of 200 pay 1.15 * 200 = 230.
    return RoundToInt((static_cast<float>(bonusLevels) * BonusPerLevel + 1) * static_cast<float>(buildingIncome));
}
