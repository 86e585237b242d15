#pragma once

#include "platform/math/Rect.h"

/// The screen pixels that a quad whose corners lie between `low` and `high`, in pixels, may touch: those that hold any
/// of it, and a pixel beyond each side, for any rounding of the rasteriser's.
inline Rect PixelsAround(Vector2 low, Vector2 high) {
    return Rect::MinMax(glm::floor(low) - 1.0f, glm::ceil(high) + 1.0f);
}
