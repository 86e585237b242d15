/*
 * Pays idle income as currency pickups, either area by area or as one multiplied sum. Both ways
 * give one round of sound and touch feedback, stamp a new collection time on the areas, and pass
 * the payout on to the running total and to tracking. Paying area by area takes the areas it is
 * given, while the multiplied sum looks up the ready ones itself.
 */
#include "idle/income/IdleIncome.h"

#include "app/time/TimeService.h"
#include "app/tracking/TrackingService.h"
#include "model/config/IIdleConfig.h"
#include "progression/currency/GameContextCurrencyExtensions.h"
#include "ui/audio/AudioRequests.h"

namespace {

void PlayCollectFeedback(Contexts& contexts) {
    CreateGameAudio(contexts.audio, contexts.config.idle().SfxCollectArea());
    contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
}

void PayFrom(GameContext& game, GameEntity area, int32_t amount) {
    using namespace GameContextCurrencyExtensions;
    // The world source wins if an area carries both kinds. Without either, the amount is paid with
    // no starting point.
    if (area.hasCurrencySourceWorld())
        CollectCurrencyAt(game, area.currencySourceWorld().Value, amount);
    else if (area.hasCurrencySourceScreen())
        CollectCurrencyAt(game, area.currencySourceScreen().Value, amount);
    else
        CollectCurrency(game, amount);
}

/// The pickup has not reached the balance yet.
void CountPayout(Contexts& contexts, const std::string& trigger, int32_t amount, const std::string& details) {
    contexts.gameState.ReplaceTotalIdleCollect(SaturatingAdd(contexts.gameState.totalIdleCollect().Value, amount));
    // A balance of 100 and a payout of 30 are reported as 130.
    TrackingService::Instance().TrackCurrencyReceived(
        trigger, amount, SaturatingAdd(contexts.game.currency().Value, amount), details, "SoftCurrency");
}

} // namespace

GameGroup IdleIncome::ReadyAreas(GameContext& game) {
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleAreaReadyToCollect, GameMatcher::IdleAreaCurrencyGain));
}

int32_t IdleIncome::ReadyTotal(GameContext& game) {
    // Stays 0 when no area is ready.
    int32_t total = 0;
    for (GameEntity area : ReadyAreas(game))
        total = SaturatingAdd(total, area.idleAreaCurrencyGain().Value);
    return total;
}

void IdleIncome::Collect(Contexts& contexts, const GameEntities& areas) {
    const DateTime now = TimeService::Instance().UtcNow();
    // Outside the loop, so several areas collected together still sound once.
    PlayCollectFeedback(contexts);
    for (GameEntity area : areas) {
        // Each area must have an income component here. `IdleAreaCollectSystem` filters for it
        // before it calls.
        const int32_t amount = area.idleAreaCurrencyGain().Value;
        PayFrom(contexts.game, area, amount);
        area.ReplaceIdleLastCollected(now);
        CountPayout(contexts, "idle", amount,
                    fmt::format("{}_{}", area.idleArea().IslandIndex, area.idleArea().AreaIndex));
    }
}

void IdleIncome::CollectAll(Contexts& contexts, Vector2 screenPosition) {
    const DateTime now = TimeService::Instance().UtcNow();
    PlayCollectFeedback(contexts);
    // With a multiplier of 2 and ready areas that pay 30 and 50, the payout is 160.
    const int32_t amount = SaturatingMultiply(contexts.config.idle().CollectAllMultiplier(), ReadyTotal(contexts.game));
    // The group is matched on the ready flag and the income, so replacing the collection time does
    // not change its members during the loop.
    for (GameEntity area : ReadyAreas(contexts.game))
        area.ReplaceIdleLastCollected(now);
    // One pickup carries the whole sum, and the payout is counted once with empty details, since
    // it belongs to no single area.
    GameContextCurrencyExtensions::CollectCurrencyAt(contexts.game, screenPosition, amount);
    CountPayout(contexts, "idle_all", amount, "");
}
