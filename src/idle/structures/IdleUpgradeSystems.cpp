/*
 * Turns requests for a level into the level itself. Three systems each deal with one form of
 * payment and raise the same `IdleStructureUpgrade` flag, which the last system answers by raising
 * the level. Two of the three listen to the same request; the price component that each filter
 * asks for tells them which structures are theirs.
 */
#include "idle/structures/IdleUpgradeSystems.h"

#include "app/tracking/TrackingService.h"
#include "idle/structures/IdleStructureId.h"
#include "model/config/IIdleConfig.h"
#include "ui/audio/AudioRequests.h"

namespace {

void ReportUpgrade(IdleStructureId id, int32_t level) {
    const TrackingService& tracking = TrackingService::Instance();
    if (id.Kind == IdleStructureKind::Building)
        tracking.TrackIdleUpgradeBuilding(id.Island, id.Area, id.Index, level);
    else if (id.Kind == IdleStructureKind::Decoration)
        tracking.TrackIdleUpgradeDecoration(id.Island, id.Area, id.Index, level);
    else
        tracking.TrackIdleUpgradeIsland(id.Island, id.Area, id.Index, level);
}

} // namespace

bool IdleUpgradeStructureWithCurrencySystem::Filter(GameEntity entity) {
    return entity.isIdleStructureUpgradable() && _game.hasCurrency() && entity.hasIdleCurrencyCosts();
}

void IdleUpgradeStructureWithCurrencySystem::Execute(const GameEntities& buildings) {
    for (GameEntity building : buildings) {
        // Checked here, since the purchase before this one has spent some.
        const int32_t cost = building.idleCurrencyCosts().Value;
        // With 100 coins and two requests at 60, the first leaves 40 and the second is dropped.
        if (_game.currency().Value < cost)
            continue;
        building.doIdleStructureUpgrade(true);
        _game.ReplaceCurrency(SaturatingSubtract(_game.currency().Value, cost));
        // Comes after the subtraction, so that the balance reported is what is left.
        TrackingService::Instance().TrackCurrencySpend("idle_upgrade", cost, _game.currency().Value,
                                                       IdleStructureId::Of(building).Details(), "SoftCurrency");
    }
}

bool IdleUpgradeStructureWithAdsSystem::Filter(GameEntity entity) {
    return entity.isIdleStructureUpgradable() && entity.hasIdleStructureAdsWatched() && entity.hasIdleAdCosts() &&
           entity.idleStructureAdsWatched().Value >= entity.idleAdCosts().Value;
}

void IdleUpgradeStructureWithAdsSystem::Execute(const GameEntities& decorations) {
    for (GameEntity decoration : decorations) {
        decoration.doIdleStructureUpgrade(true);
        // The level has not risen yet, so this is still the cost of the level being bought, and
        // the filter has seen that the count covers it. Writing the rest wakes this system again:
        // 5 videos at a cost of 2 leave 3, which may pay for another level.
        decoration.ReplaceIdleStructureAdsWatched(decoration.idleStructureAdsWatched().Value -
                                                  decoration.idleAdCosts().Value);
    }
}

bool IdleUpgradeStructureWithLevelsSystem::Filter(GameEntity entity) {
    // Neither number is compared. The level cost only marks the entity as an island upgrade, which
    // keeps out the buildings that raise the same request.
    return entity.isIdleStructureUpgradable() && _game.hasCompletedLevels() && entity.hasIdleLevelCosts();
}

void IdleUpgradeStructureWithLevelsSystem::Execute(const GameEntities& upgrades) {
    for (GameEntity upgrade : upgrades)
        upgrade.doIdleStructureUpgrade(true);
}

bool IdleUpgradeStructureSystem::Filter(GameEntity entity) {
    return entity.isIdleStructureUpgradable() && entity.doIdleStructureUpgrade();
}

// The loop at the end writes each income back unchanged, because the replacement itself is the
// signal to whatever reacts to that component.
void IdleUpgradeStructureSystem::Execute(const GameEntities& structures) {
    for (GameEntity structure : structures) {
        // A structure without a level counts as level 0, so its first upgrade brings it to 1.
        const int32_t level = structure.hasIdleStructureLevel() ? structure.idleStructureLevel().Value + 1 : 1;
        structure.ReplaceIdleStructureLevel(level);
        ReportUpgrade(IdleStructureId::Of(structure), level);
    }
    // Outside the loop, so that several upgrades in one run make a single sound.
    CreateGameAudio(_audio, _config.idle().SfxUpgradeStructure());

    // A decoration or an island upgrade raises the income of the whole world.
    for (GameEntity building : _game.GetGroup(GameMatcher::IdleCurrencyGain))
        building.ReplaceIdleCurrencyGain(building.idleCurrencyGain().Value);
}
