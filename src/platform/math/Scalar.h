#pragma once

#include <algorithm>
#include <numbers>

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` may leave 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours, stopping at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), stopping at both ends; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
