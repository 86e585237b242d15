#pragma once

#include "platform/math/Color.h"
#include "platform/math/Scalar.h"

namespace ColorExtension {

constexpr Color WithR(Color c, float r) {
    return {r, c.g, c.b, c.a};
}

constexpr Color WithG(Color c, float g) {
    return {c.r, g, c.b, c.a};
}

constexpr Color WithB(Color c, float b) {
    return {c.r, c.g, b, c.a};
}

constexpr Color WithA(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

/// 0 gives the colour's grey, 1 the colour itself, and more a stronger one. Nothing is clamped.
constexpr Color Saturation(Color c, float saturation) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return LerpUnclamped(Color{grey, grey, grey, c.a}, c, saturation);
}

} // namespace ColorExtension
