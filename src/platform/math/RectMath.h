#pragma once

#include "platform/math/Rect.h"

#include <initializer_list>
#include <istream>

/// The point at these fractions of `rect`, from its bottom left.
inline Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return rect.min() + rect.size() * fraction;
}

/// The part of `rect` that `fractions` is of the unit square.
inline Rect PartOf(const Rect& rect, const Rect& fractions) {
    return Rect::MinMax(PointIn(rect, fractions.min()), PointIn(rect, fractions.max()));
}

/// A rectangle of `size` whose point at `fraction` is that of `room`.
inline Rect AlignedIn(const Rect& room, Vector2 size, Vector2 fraction) {
    const Vector2 corner = PointIn(room, fraction) - size * fraction;
    return {corner.x, corner.y, size.x, size.y};
}

/// The smallest rectangle that holds all of one or more points.
inline Rect RectAround(std::initializer_list<Vector2> points) {
    Vector2 min = *points.begin(), max = min;
    for (const Vector2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::MinMax(min, max);
}

/// The smallest rectangle that holds the corners of `rect` after `move` has taken each elsewhere.
template <class Move>
Rect RectAround(const Rect& rect, Move move) {
    return RectAround({move(rect.min()), move(PointIn(rect, {0, 1})), move(rect.max()), move(PointIn(rect, {1, 0}))});
}

/// Reads "x y width height".
inline std::istream& operator>>(std::istream& stream, Rect& rect) {
    return stream >> rect.x >> rect.y >> rect.width >> rect.height;
}
