#include "app/util/VectorExtensions.h"

#include "platform/core/Error.h"

namespace {

/// The smallest and the largest parts of the points.
template <class Vector>
std::pair<Vector, Vector> CornersOf(std::span<const Vector> points) {
    using Limits = std::numeric_limits<typename Vector::value_type>;
    Vector min(Limits::max()), max(Limits::lowest());
    for (const Vector& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

} // namespace

Vector3 Vector2Extensions::XZ(Vector2 v, float y) {
    return {v.x, y, v.y};
}

Vector3 Vector2Extensions::ZY(Vector2 v, float x) {
    return {x, v.y, v.x};
}

Rect Vector2Extensions::GetBounds(std::span<const Vector2> positions) {
    const auto [min, max] = CornersOf(positions);
    return Rect::MinMax(min, max);
}

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    const float angle = glm::radians(degrees);
    return v * std::cos(angle) + RotateCCW(v) * std::sin(angle);
}

Quaternion Vector2Extensions::ToRotation(Vector2 v) {
    return AngleAxis(v.y, Axis::Right) * AngleAxis(v.x, Axis::Down);
}

RectInt Vector2IntExtensions::GetBounds(std::span<const Vector2Int> positions) {
    const auto [min, max] = CornersOf(positions);
    return {min, max};
}

void Vector2IntExtensions::MirrorVertical(Vector2& point, Vector2 anchor) {
    point = {point.x - anchor.x, anchor.y - point.y};
}

void Vector2IntExtensions::MirrorVertical(std::span<Vector2> points, Vector2 anchor) {
    for (Vector2& point : points)
        MirrorVertical(point, anchor);
}

void Vector2IntExtensions::Scale(Vector2& point, float scale) {
    point *= scale;
}

void Vector2IntExtensions::Scale(std::span<Vector2> points, float scale) {
    for (Vector2& point : points)
        Scale(point, scale);
}

Vector2 Vector3Extensions::XZ(Vector3 v) {
    return {v.x, v.z};
}

Bounds Vector3Extensions::GetBounds(std::span<const Vector3> positions) {
    const auto [min, max] = CornersOf(positions);
    return {min, max};
}

float Vector3Extensions::Max(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

float Vector3Extensions::GetTotalLength(std::span<const Vector3> points) {
    Require(!points.empty(), "A line needs at least one point.");
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

Vector2Int Vector3IntExtensions::XZ(Vector3Int v) {
    return {v.x, v.z};
}

BoundsInt Vector3IntExtensions::GetBounds(std::span<const Vector3Int> positions) {
    const auto [min, max] = CornersOf(positions);
    return {min, max};
}
