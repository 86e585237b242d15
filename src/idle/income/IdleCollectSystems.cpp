/*
 * Carries an area through its cycle of payment and waiting. A requested collection stamps a new
 * start, the start is turned into an end time, and the ready flag is worked out by comparing that
 * end with the clock.
 */
#include "idle/income/IdleCollectSystems.h"

#include "app/time/TimeService.h"
#include "idle/IdleService.h"
#include "idle/income/IdleIncome.h"

void IdleAreaCollectSystem::Execute(const GameEntities& areas) {
    IdleIncome::Collect(_contexts, areas);
}

void IdleCollectTimeSystem::Execute(const GameEntities& areas) {
    constexpr int32_t FirstCooldownSeconds = 5;
    for (GameEntity area : areas) {
        const int32_t seconds = _game.isIdleFirstCooldown()
                                    ? FirstCooldownSeconds
                                    : IdleService::GetCollectCooldownSeconds(area.idleArea().AreaIndex);
        area.ReplaceIdleCollectTime(area.idleLastCollected().Value.AddSeconds(seconds));
    }
    // Cleared after the loop, so the whole first batch of areas gets the 5 second wait and later
    // batches get the cooldown of their area index.
    _game.isIdleFirstCooldown(false);
}

void IdleReadyToCollectSystem::Execute() {
    const DateTime now = TimeService::Instance().UtcNow();
    for (GameEntity area : _areas) {
        const bool earns = area.hasIdleAreaCurrencyGain() && area.idleAreaCurrencyGain().Value > 0;
        // Written on every run, so the flag also drops once a collection has moved the end
        // forward.
        area.isIdleAreaReadyToCollect(earns && area.idleCollectTime().Value < now);
    }
}
