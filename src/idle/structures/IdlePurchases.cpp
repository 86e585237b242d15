/*
 * Turns a player's wish for a structure's next level into flags and counts on its entity, which
 * the upgrade systems act on. Coins are only compared here, not taken. Both kinds of video go
 * through one helper, which runs the reward on the entity if the video was earned.
 */
#include "idle/structures/IdlePurchases.h"

#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"
#include "idle/structures/IdleStructureId.h"
#include "platform/core/Numbers.h"

namespace {

void WatchVideoFor(GameEntity structure, std::string_view placement, void (*reward)(GameEntity)) {
    const std::string trigger = fmt::format("{}_{}", placement, IdleStructureId::Of(structure).Details());
    AdService::Instance().ShowRewardedVideo(HostedGame::scope(), trigger, [structure, reward](bool earned) {
        if (earned)
            reward(structure);
    });
}

} // namespace

bool IdlePurchases::CanPayFor(GameContext& game, GameEntity building) {
    return game.currency().Value >= building.idleCurrencyCosts().Value;
}

void IdlePurchases::BuyBuilding(GameContext& game, GameEntity building) {
    if (!CanPayFor(game, building) || !building.isIdleStructureUpgradable() || !building.isIdleStructureUnlockable())
        return;
    // This only raises a request, so the level read below is still the one before the purchase, 0
    // for a first one.
    building.doIdleBuyStructureUpgrade(true);

    // The very first building pays out at once, to show how the game works.
    if (building == game.GetEntityWithIdleBuilding(0, 0, 0) && building.idleStructureLevel().Value == 0)
        game.isIdleFirstCooldown(true);
}

void IdlePurchases::WatchVideoForDecoration(GameEntity decoration) {
    WatchVideoFor(decoration, "idle_decoration", [](GameEntity paid) {
        paid.ReplaceIdleStructureAdsWatched(SaturatingAdd(paid.idleStructureAdsWatched().Value, 1));
    });
}

void IdlePurchases::WatchVideoForIslandUpgrade(GameEntity upgrade) {
    WatchVideoFor(upgrade, "idle_island", [](GameEntity paid) {
        // Asked when the reward arrives rather than when the video starts, as the structure may
        // have been maxed in between.
        if (paid.isIdleStructureUpgradable())
            paid.doIdleBuyStructureUpgrade(true);
    });
}
