#pragma once

#include "platform/math/RectMath.h"

#include <optional>

/// What a matrix does to the x-y plane, seen straight along z.
class FlatTransform {
public:
    explicit FlatTransform(const Matrix4& matrix) : _axes(matrix), _origin(matrix[3]) {}

    Vector2 operator()(Vector2 point) const { return _axes * point + _origin; }
    Rect Bounds(const Rect& rect) const { return RectAround(rect, *this); }

    /// The point that lands on `point`; nothing when the plane has been squeezed flat.
    std::optional<Vector2> Undo(Vector2 point) const {
        if (glm::determinant(_axes) == 0)
            return std::nullopt;
        return glm::inverse(_axes) * (point - _origin);
    }

private:
    glm::mat2 _axes;
    Vector2 _origin;
};
