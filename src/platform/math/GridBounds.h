#pragma once

#include "platform/core/Numbers.h"
#include "platform/math/Vector.h"

/// A box along the axes whose corners are whole numbers. Around a single point its size is 0.
template <glm::length_t N>
struct GridBounds {
    glm::vec<N, int32_t> min, max;

    glm::vec<N, int32_t> size() const {
        glm::vec<N, int32_t> size;
        for (glm::length_t axis = 0; axis < N; ++axis)
            size[axis] = WrappingSubtract(max[axis], min[axis]);
        return size;
    }

    bool operator==(const GridBounds&) const = default;
};

using RectInt = GridBounds<2>;
using BoundsInt = GridBounds<3>;
