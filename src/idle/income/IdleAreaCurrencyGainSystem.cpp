/*
 * Recomputes what an area pays from the incomes of its buildings and from the levels of structures
 * that are not buildings. The changed buildings are first reduced to their distinct areas, so an
 * area is worked out once however many of its buildings changed. The result is stored on the area.
 */
#include "idle/income/IdleAreaCurrencyGainSystem.h"

#include "app/time/TimeService.h"
#include "idle/structures/IdleEconomy.h"
#include "platform/core/Numbers.h"

void IdleAreaCurrencyGainSystem::Execute(const GameEntities& buildings) {
    const DateTime now = TimeService::Instance().UtcNow();
    // These levels are counted over the whole game and not per area, so one count serves all areas
    // of the pass.
    const int32_t bonusLevels = BonusLevels();
    for (GameEntity area : AreasOf(buildings)) {
        // This must look at the old income before the next statement overwrites it. An area that
        // has no income component yet keeps the collection time it has.
        if (area.hasIdleAreaCurrencyGain() && area.idleAreaCurrencyGain().Value == 0)
            area.ReplaceIdleLastCollected(now);
        area.ReplaceIdleAreaCurrencyGain(IdleEconomy::AreaIncome(BuildingIncome(area), bonusLevels));
    }
}

GameEntities IdleAreaCurrencyGainSystem::AreasOf(const GameEntities& buildings) const {
    GameEntities areas;
    for (GameEntity building : buildings) {
        const IdleStructureId id = IdleStructureId::Of(building);
        const GameEntity area = _game.GetEntityWithIdleArea(id.Island, id.Area);
        if (std::ranges::find(areas, area) == areas.end())
            areas.push_back(area);
    }
    return areas;
}

int32_t IdleAreaCurrencyGainSystem::BuildingIncome(GameEntity area) const {
    int32_t sum = 0;
    for (GameEntity building :
         _game.GetEntitiesWithIdleBuilding(area.idleArea().IslandIndex, area.idleArea().AreaIndex))
        if (building.hasIdleCurrencyGain())
            sum = SaturatingAdd(sum, building.idleCurrencyGain().Value);
    return sum;
}

int32_t IdleAreaCurrencyGainSystem::BonusLevels() const {
    int32_t sum = 0;
    for (GameEntity structure : _game.GetGroup(GameMatcher::IdleStructureLevel))
        if (!structure.hasIdleBuilding())
            sum = SaturatingAdd(sum, structure.idleStructureLevel().Value);
    return sum;
}
