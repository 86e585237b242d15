// What outlines, solids and paint share: curves, and smooth noise.
#pragma once

#include "platform/mesh/Triangulation.h"

namespace models {

/// The point of the unit circle at `turns` of a full turn; whole turns give the very same point.
Vector2 OnCircle(float turns);

/// A smooth curve through `points`, in `pieces` straight pieces from each to the next.
std::vector<Vector3> SmoothCurve(const std::vector<Vector3>& points, int pieces, bool closed);

/// The curve that takes the place of `corners[index]`, from `round` before it to `round` after it.
Outline RoundCorner(const Outline& corners, size_t index, float round, int pieces);

/// The value `t` (0 to 1) of the way through `values`.
float Along(const std::vector<float>& values, float t);

/// `count` points at equal distances along `outline`.
Outline Resampled(const Outline& outline, int count);

/// The outward direction at a point of `outline`, long enough to move both its edges by 1.
Vector2 Mitre(const Outline& outline, size_t index);

/// Smooth noise from 0 to 1 that changes about once a unit, and repeats after `period` units.
float Noise(Vector3 at, Vector3Int period = Vector3Int(256));

} // namespace models
