// Space is left-handed: x right, y up, and a camera looks along +z. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0}, Left{-1, 0, 0};
inline const Vector3 Up{0, 1, 0}, Down{0, -1, 0};
inline const Vector3 Forward{0, 0, 1}, Back{0, 0, -1};
} // namespace Axis

/// `vector` at length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
