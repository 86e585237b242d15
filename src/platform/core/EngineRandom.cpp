#include "platform/core/EngineRandom.h"

#include "platform/core/Global.h"

#include <random>

namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are made by hand.
struct EngineRandomState {
    std::mt19937_64 engine;
};

} // namespace

void EngineRandom::Seed(uint64_t seed) {
    Global<EngineRandomState>().engine.seed(seed);
}

uint64_t EngineRandom::Bits() {
    return Global<EngineRandomState>().engine();
}

float EngineRandom::Value() {
    constexpr int MantissaBits = 24;
    return static_cast<float>(Bits() >> (64 - MantissaBits)) / ((1 << MantissaBits) - 1);
}

int32_t EngineRandom::Range(int32_t min, int32_t max) {
    if (max <= min)
        return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(Bits() % count));
}
