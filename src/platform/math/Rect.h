/*
 * Keeps a rectangle as a corner and a size, and tests and intersects it through the two corners
 * derived from them.
 */
#pragma once

#include "platform/math/Vector.h"

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Does not sort the corners: spans 0..10 and 20..30 intersect to a width of 10 - 20 = -10,
    // which `empty` reports.
    static Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() * 0.5f; }
    bool empty() const { return width <= 0 || height <= 0; }

    // The right and top edges are outside, so adjoining rectangles share no point.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }

    bool Contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.max().x <= max().x && other.max().y <= max().y;
    }

    /// The part shared with `other`; `empty()` when there is none.
    Rect Intersection(const Rect& other) const {
        return MinMax(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }

    bool operator==(const Rect&) const = default;
};
