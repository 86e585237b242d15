#include "platform/audio/AudioClip.h"

#include <benchmark/benchmark.h>

namespace {

/// What the main thread pays for the whole sound set.
void SoundsLoad(benchmark::State& state) {
    const auto names = Resources::List("sounds", ".sound");
    for (auto _ : state)
        for (const std::string& name : names)
            benchmark::DoNotOptimize(AudioClip::Load(name));
}
BENCHMARK(SoundsLoad)->Unit(benchmark::kMillisecond);

/// What a background thread pays for the commonest sound, the richest jingle and the one long loop.
void SoundSynthesis(benchmark::State& state, const char* name) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AudioClip::Load(name)->samples().size());
}
BENCHMARK_CAPTURE(SoundSynthesis, Fold, "Fold")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoundSynthesis, IdleLevelUp, "IdleLevelUp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoundSynthesis, Sea, "Sea")->Unit(benchmark::kMillisecond);

} // namespace
