#pragma once

#include <cstdint>

/// The process's own random source, seeded by the host. One seed gives one sequence on every machine.
class EngineRandom {
public:
    static void Seed(uint64_t seed);

    /// 64 random bits: for seeding other sources and for making identifiers.
    static uint64_t Bits();
    /// From 0 to 1.
    static float Value();
    /// From `min` to `max`.
    static float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to, but not including, `max`; `min` when there is no such number.
    static int32_t Range(int32_t min, int32_t max);
};
