#pragma once

#include "AllocationCount.h"

#include <benchmark/benchmark.h>

/// Times `runFrame` once it has warmed up, and fails the benchmark if it still allocates.
template <class RunFrame>
void MeasureSteadyFrames(benchmark::State& state, RunFrame runFrame) {
    for (int warmUp = 0; warmUp < 240; ++warmUp)
        runFrame();

    int64_t allocations = 0;
    for (auto _ : state) {
        allocations -= AllocationCount();
        runFrame();
        allocations += AllocationCount();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0)
        state.SkipWithError("A steady frame allocated.");
}
