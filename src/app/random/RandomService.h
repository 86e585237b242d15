#pragma once

#include "platform/core/Error.h"
#include "platform/math/Vector.h"

#include <array>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>

/// A seeded random source: Knuth's subtractive generator. Saved progress depends on its sequences, so neither the
/// generator nor the draws that an operation makes may ever change. An upper bound is excluded.
class RandomService {
public:
    explicit RandomService(int32_t seed);
    virtual ~RandomService() = default;

    /// The shared streams of the app, of views and of the game's logic. Reading one before it is set is an error.
    static RandomService& App();
    static void App(std::unique_ptr<RandomService> service);
    static RandomService& View();
    static void View(std::unique_ptr<RandomService> service);
    static RandomService& Game();
    static void Game(std::unique_ptr<RandomService> service);

    virtual bool Bool(float chance);
    /// From 0 up to the largest integer.
    virtual int32_t Int();
    virtual int32_t Int(int32_t maxValue);
    virtual int32_t Int(int32_t minValue, int32_t maxValue);
    /// 1 or -1.
    virtual int32_t Sign();
    /// From 0 to 1; rounding can give exactly 1.
    virtual float Float();
    virtual float Float(float minValue, float maxValue);

    template <std::ranges::random_access_range List>
    std::ranges::range_value_t<List> Element(const List& elements) {
        Require(!std::ranges::empty(elements), "Cannot pick an element of an empty list.");
        return std::ranges::begin(elements)[Int(0, static_cast<int32_t>(std::ranges::size(elements)))];
    }

    virtual ::Vector2 Vector2(::Vector2 min, ::Vector2 max);
    virtual ::Vector3 Vector3(::Vector3 min, ::Vector3 max);
    /// Letters and digits.
    virtual std::string String(int32_t length);

private:
    static constexpr int Length = 55, Lag = 21;

    int32_t Sample();
    double Fraction();
    double WideFraction();

    /// Numbered from 1.
    std::array<int32_t, Length + 1> _state{};
    int _current = 0, _lagged = Lag;
};
