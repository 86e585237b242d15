/*
 * Numbers come from a ring of 55 integers, in which each sample is the difference of two entries
 * and overwrites one of them. The draws all go through Sample, so one call more or less shifts
 * everything that follows in that stream. The three shared streams live in one global struct, and
 * each must be set before it is read.
 */
#include "app/random/RandomService.h"

#include "platform/core/Global.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedConstant = 161803398;

struct SharedRandomServices {
    std::unique_ptr<RandomService> app, view, game;
};

RandomService& Seeded(const std::unique_ptr<RandomService>& service, std::string_view name) {
    Require(service != nullptr, "RandomService::{} is used before it has been seeded.", name);
    return *service;
}

// Brings a negative difference back into range by adding the modulus: -1 becomes 2147483646.
int32_t RaiseIfNegative(int32_t value) {
    return value < 0 ? value + Modulus : value;
}

} // namespace

RandomService::RandomService(int32_t seed) {
    constexpr int WarmUpRounds = 4, WarmUpLag = 30;
    // The seed's sign is dropped, so 5 and -5 give the same stream. Widening to 64 bits first
    // keeps abs defined for the lowest int32, whose magnitude does not fit into 32 bits.
    int32_t previous = SeedConstant - Saturate(std::abs(int64_t{seed}));
    int32_t next = 1;
    _state[Length] = previous;
    for (int i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill each slot from 1 to 54
        // exactly once; slot 55 was set before the loop.
        _state[Lag * i % Length] = next;
        previous = std::exchange(next, RaiseIfNegative(WrappingSubtract(previous, next)));
    }
    // Each slot has another one subtracted from it, 31 places further on: slot 1 uses slot 32, and
    // slot 25 wraps round to slot 1. The update is in place, so later slots see values already
    // changed in the same round.
    for (int round = 0; round < WarmUpRounds; ++round)
        for (int i = 1; i <= Length; ++i)
            _state[i] = RaiseIfNegative(WrappingSubtract(_state[i], _state[1 + (i + WarmUpLag) % Length]));
}

RandomService& RandomService::App() {
    return Seeded(Global<SharedRandomServices>().app, "App");
}

void RandomService::App(std::unique_ptr<RandomService> service) {
    Global<SharedRandomServices>().app = std::move(service);
}

RandomService& RandomService::View() {
    return Seeded(Global<SharedRandomServices>().view, "View");
}

void RandomService::View(std::unique_ptr<RandomService> service) {
    Global<SharedRandomServices>().view = std::move(service);
}

RandomService& RandomService::Game() {
    return Seeded(Global<SharedRandomServices>().game, "Game");
}

void RandomService::Game(std::unique_ptr<RandomService> service) {
    Global<SharedRandomServices>().game = std::move(service);
}

bool RandomService::Bool(float chance) {
    return Float() < chance;
}

int32_t RandomService::Int() {
    return Sample();
}

int32_t RandomService::Int(int32_t maxValue) {
    return Int(0, maxValue);
}

int32_t RandomService::Int(int32_t minValue, int32_t maxValue) {
    Require(minValue <= maxValue, "There are no numbers from {} up to {}.", minValue, maxValue);
    // The difference can exceed 32 bits: the full int32 span is 4294967295. Such wide ranges take
    // two samples instead of one.
    const int64_t range = int64_t{maxValue} - minValue;
    const double fraction = range <= Modulus ? Fraction() : WideFraction();
    // For 3 up to 8 the range is 5, and a fraction of 0.5 gives 2.5, cut to 2, hence 5. Equal
    // bounds return that bound but still use up a draw.
    return static_cast<int32_t>(static_cast<int64_t>(fraction * static_cast<double>(range)) + minValue);
}

int32_t RandomService::Sign() {
    return Int(0, 2) == 1 ? 1 : -1;
}

float RandomService::Float() {
    return static_cast<float>(Fraction());
}

float RandomService::Float(float minValue, float maxValue) {
    return (maxValue - minValue) * Float() + minValue;
}

Vector2 RandomService::Vector2(::Vector2 min, ::Vector2 max) {
    // Braces draw from left to right.
    return {Float(min.x, max.x), Float(min.y, max.y)};
}

Vector3 RandomService::Vector3(::Vector3 min, ::Vector3 max) {
    return {Float(min.x, max.x), Float(min.y, max.y), Float(min.z, max.z)};
}

std::string RandomService::String(int32_t length) {
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    // Each character costs one draw. A length of zero or less draws nothing and gives an empty
    // string.
    for (int32_t i = 0; i < length; ++i)
        text += Element(Characters);
    return text;
}

int32_t RandomService::Sample() {
    // Both positions run from 1 to 55 and wrap back to 1, keeping their distance. The first sample
    // subtracts slot 22 from slot 1 and stores the result in slot 1.
    _current = _current % Length + 1;
    _lagged = _lagged % Length + 1;
    const int32_t difference = WrappingSubtract(_state[_current], _state[_lagged]);
    // The cap at one below the modulus keeps Fraction below 1, and with it Int below its upper
    // bound.
    return _state[_current] = RaiseIfNegative(std::min(difference, Modulus - 1));
}

double RandomService::Fraction() {
    return Sample() * (1.0 / Modulus);
}

/// One sample is too coarse for a range wider than the modulus, so a second one gives it a sign.
double RandomService::WideFraction() {
    // The signed sample lies within ±(Modulus - 1). Shifting it gives 0 to 2 * Modulus - 2, and
    // the divisor is one more than that, so the result stays below 1. The size must be drawn
    // before the sign.
    const double size = Sample();
    const double signedSample = Sample() % 2 == 0 ? -size : size;
    return (signedSample + (Modulus - 1)) / (2.0 * Modulus - 1);
}
