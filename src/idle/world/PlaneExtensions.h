#pragma once

#include "platform/render/Camera.h"

namespace PlaneExtensions {

/// Where the ray's line meets the plane, ahead or behind; the ray's origin when they are parallel.
inline Vector3 GetCrossing(const Plane& plane, const Ray& ray) {
    const float behind = plane.Raycast({ray.origin, -ray.direction}).value_or(0);
    return ray.GetPoint(plane.Raycast(ray).value_or(-behind));
}

/// The point of the plane that lies under a pixel.
inline Vector3 GetInputPosition(const Plane& plane, const Camera& camera, Vector2 screenPoint) {
    return GetCrossing(plane, camera.ScreenPointToRay(screenPoint));
}

} // namespace PlaneExtensions
