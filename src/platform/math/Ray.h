#pragma once

#include "platform/math/Vector.h"

#include <optional>

/// A half line; `direction` has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The plane through `point` that faces along the unit vector `normal`.
struct Plane {
    Vector3 point;
    Vector3 normal{0, 1, 0};

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 to) const { return glm::dot(to - point, normal); }

    /// How far along `ray` the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        if (glm::abs(approach) < 1e-6f)
            return std::nullopt;
        const float distance = -SignedDistance(ray.origin) / approach;
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
};
