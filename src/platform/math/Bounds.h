#pragma once

#include "platform/math/Vector.h"

/// A box along the axes.
struct Bounds {
    Vector3 min, max;

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return size() * 0.5f; }

    /// Grows just enough to hold `point`.
    void Encapsulate(Vector3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return Around(Vector3(matrix * Vector4(center(), 1)), reach * size());
    }

    bool operator==(const Bounds&) const = default;
};
