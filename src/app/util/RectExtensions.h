#pragma once

#include "platform/math/Rect.h"

namespace RectExtensions {

/// Grows the rectangle by `padding` in all, half of it on each side.
inline Rect AddPadding(const Rect& rect, Vector2 padding) {
    return Rect::MinMax(rect.min() - padding / 2.0f, rect.max() + padding / 2.0f);
}

inline Rect AddPadding(const Rect& rect, float padding) {
    return AddPadding(rect, Vector2(padding));
}

} // namespace RectExtensions
