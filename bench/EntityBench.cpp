// The entity framework, on the real Game context.
#include "AllocationCount.h"
#include "model/Feature.h"
#include "model/System.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int EntityCount = 10'000;
constexpr int IdleSystemCount = 400;

// Gives each entity both components that PricedCounters matches. A caller may drop the returned
// handles, as the context still has the entities.
GameEntities MakeEntities(GameContext& game) {
    GameEntities entities(EntityCount);
    for (GameEntity& entity : entities) {
        entity = game.CreateEntity();
        entity.AddPrice(1);
        entity.AddCounter(2);
    }
    return entities;
}

GameGroup PricedCounters(GameContext& game) {
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::Price, GameMatcher::Counter));
}

class PriceReader final : public GameReactiveSystem {
public:
    PriceReader(Contexts& contexts, ecs::Trigger<GameEntity> trigger) : ReactiveSystem(contexts, trigger) {}

private:
    // Reads through DoNotOptimize, so the compiler can't drop a loop whose values nobody uses.
    void Execute(const GameEntities& entities) override {
        for (const GameEntity& entity : entities)
            benchmark::DoNotOptimize(entity.price().Value);
    }
};

/// The one function whose instructions scripts/count-instructions counts.
template <class Round>
[[gnu::noinline]] void CountedRound(Round& round) {
    // Being kept out of line gives the timed work a function of its own. The warming run calls
    // `round` directly and the allocation counts are read outside, so neither is part of it.
    round();
}

/// Times `round`, which handles `items` things, after one run that fills the pools.
template <class Round>
void MeasureRounds(benchmark::State& state, int items, Round round) {
    round();
    int64_t allocations = 0;
    for (auto _ : state) {
        allocations -= AllocationCount();
        CountedRound(round);
        allocations += AllocationCount();
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["itemsPerRound"] = items;
    // The total is divided by the iterations: 30 allocations in 10 rounds show as 3. Here
    // allocations are reported and do not fail the run.
    state.counters["allocationsPerRound"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void EntitiesCreateAndDestroy(benchmark::State& state) {
    Contexts contexts;
    // Asked for before any entity exists, and its result is not used: the group is there so that
    // creating and destroying entities includes keeping it up to date.
    PricedCounters(contexts.game);
    GameEntities entities(EntityCount);
    MeasureRounds(state, EntityCount, [&] {
        for (GameEntity& entity : entities) {
            entity = contexts.game.CreateEntity();
            entity.AddPrice(1);
            entity.AddCounter(2);
            entity.AddPosition3({1, 2, 3});
        }
        // Leaves null in the slot before the entity is destroyed, so the vector keeps no handle to
        // it. The next round fills the same slots, without growing the vector.
        for (GameEntity& entity : entities)
            std::exchange(entity, nullptr).Destroy();
    });
}

void EntitiesReplaceAndReact(benchmark::State& state) {
    Contexts contexts;
    const GameEntities entities = MakeEntities(contexts.game);
    Feature root;
    root.Add<PriceReader>(contexts, GameMatcher::Price);
    MeasureRounds(state, EntityCount, [&] {
        // The warming run takes the price from 1 to 3; the timed rounds replace 3 with 3.
        for (const GameEntity& entity : entities)
            entity.ReplacePrice(3);
        root.Execute();
    });
}

void EntitiesWalkGroup(benchmark::State& state) {
    Contexts contexts;
    MakeEntities(contexts.game);
    const GameGroup group = PricedCounters(contexts.game);
    MeasureRounds(state, EntityCount, [&] {
        int sum = 0;
        for (GameEntity entity : group)
            sum += entity.price().Value + entity.counter().Value;
        benchmark::DoNotOptimize(sum);
    });
}

void EntitiesIdleFrame(benchmark::State& state) {
    Contexts contexts;
    MakeEntities(contexts.game);
    Feature root;
    // The remainder spreads the triggers over all component types, starting again at the first
    // when the numbers run out. Nothing changes a component during the rounds, so what is timed is
    // the cost of systems that have nothing to do. The round counts as one item because it stands
    // for one frame.
    for (int number = 0; number < IdleSystemCount; ++number)
        root.Add<PriceReader>(contexts, ecs::ComponentMatcher<GameEntity>(number % contexts.game.totalComponents()));
    MeasureRounds(state, 1, [&] {
        root.Execute();
        root.Cleanup();
    });
}

BENCHMARK(EntitiesCreateAndDestroy);
BENCHMARK(EntitiesReplaceAndReact);
BENCHMARK(EntitiesWalkGroup);
BENCHMARK(EntitiesIdleFrame);

} // namespace
