#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/GridBounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"

#include <span>

/// What is the same for every kind of vector; each of the four namespaces below offers it.
namespace AnyVectorExtensions {

template <class Vector>
Vector SetX(Vector v, typename Vector::value_type x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector SetY(Vector v, typename Vector::value_type y) {
    v.y = y;
    return v;
}

template <class T>
glm::vec<3, T> SetZ(glm::vec<3, T> v, std::type_identity_t<T> z) {
    return {v.x, v.y, z};
}

template <class Vector>
Vector Abs(Vector v) {
    return glm::abs(v);
}

/// A quarter turn to the left.
template <class T>
glm::vec<2, T> RotateCCW(glm::vec<2, T> v) {
    return {-v.y, v.x};
}

/// A quarter turn to the right.
template <class T>
glm::vec<2, T> RotateCW(glm::vec<2, T> v) {
    return {v.y, -v.x};
}

/// The mean of the points; zero when there are none.
template <class Points>
auto GetCenter(const Points& positions) {
    glm::vec<Points::value_type::length(), float> sum;
    for (const auto& position : positions)
        sum += position;
    return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

} // namespace AnyVectorExtensions

// Each `GetBounds` of no points is inside out: its corners lie as far the wrong way round as they can.

namespace Vector2Extensions {
using namespace AnyVectorExtensions;

/// Lays `v` on the ground.
Vector3 XZ(Vector2 v, float y = 0);
/// Stands `v` on the side wall.
Vector3 ZY(Vector2 v, float x = 0);
Rect GetBounds(std::span<const Vector2> positions);
/// Anticlockwise.
Vector2 Rotate(Vector2 v, float degrees);
/// A turn of v.x degrees about the down axis, then of v.y degrees about the right axis.
Quaternion ToRotation(Vector2 v);
} // namespace Vector2Extensions

namespace Vector2IntExtensions {
using namespace AnyVectorExtensions;

RectInt GetBounds(std::span<const Vector2Int> positions);
/// Turns a picture's point, whose y runs down, into one measured from `anchor` with y running up.
void MirrorVertical(Vector2& point, Vector2 anchor);
void MirrorVertical(std::span<Vector2> points, Vector2 anchor);
void Scale(Vector2& point, float scale);
void Scale(std::span<Vector2> points, float scale);
} // namespace Vector2IntExtensions

namespace Vector3Extensions {
using namespace AnyVectorExtensions;

/// The place on the ground.
Vector2 XZ(Vector3 v);
Bounds GetBounds(std::span<const Vector3> positions);
/// The largest part, signs aside.
float Max(Vector3 v);
/// The length of the line through the points, of which there is at least one.
float GetTotalLength(std::span<const Vector3> points);
} // namespace Vector3Extensions

namespace Vector3IntExtensions {
using namespace AnyVectorExtensions;
using Vector3Extensions::GetTotalLength;
using Vector3Extensions::Max;

Vector2Int XZ(Vector3Int v);
BoundsInt GetBounds(std::span<const Vector3Int> positions);
} // namespace Vector3IntExtensions
