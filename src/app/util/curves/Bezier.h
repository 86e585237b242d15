#pragma once

#include "platform/math/Scalar.h"

/// Quadratic and cubic curves of floats or vectors. A tangent is the derivative by t, and is not normalised.
/// t stops at 0 and 1, except for the quadratic tangent.
namespace Bezier {

template <class T>
constexpr T GetPoint(T p0, T p1, T p2, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

template <class T>
constexpr T GetTangent(T p0, T p1, T p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

template <class T>
constexpr T GetPoint(T p0, T p1, T p2, T p3, float t) {
    t = Clamp01(t);
    const float rest = 1 - t;
    return rest * rest * rest * p0 + 3 * rest * rest * t * p1 + 3 * rest * t * t * p2 + t * t * t * p3;
}

template <class T>
constexpr T GetTangent(T p0, T p1, T p2, T p3, float t) {
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

} // namespace Bezier
