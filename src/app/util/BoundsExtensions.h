#pragma once

#include "app/util/VectorExtensions.h"

namespace BoundsExtensions {

/// The smallest box around all the boxes.
inline Bounds GetBounds(std::span<const Bounds> collection) {
    Bounds all = Vector3Extensions::GetBounds({});
    for (const Bounds& box : collection)
        all.Encapsulate(box);
    return all;
}

/// The box's footprint on the ground.
inline Rect ToRectXZ(const Bounds& bounds) {
    return Rect::MinMax(Vector3Extensions::XZ(bounds.min), Vector3Extensions::XZ(bounds.max));
}

} // namespace BoundsExtensions
