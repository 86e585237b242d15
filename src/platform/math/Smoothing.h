#pragma once

#include <algorithm>
#include <cmath>

/// Moves a number or a vector towards `target` for `deltaTime` seconds, as a critically damped spring would: most of
/// the way within `smoothTime`, without swinging, and alike at any frame rate. Keep `velocity` between the calls.
template <class T>
T SmoothTowards(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    constexpr float ShortestSmoothTime = 1e-4f;
    const float rate = 2 / std::max(smoothTime, ShortestSmoothTime);
    const float decay = std::exp(-rate * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * rate) * deltaTime;
    velocity = (velocity - drift * rate) * decay;
    return target + (offset + drift) * decay;
}
