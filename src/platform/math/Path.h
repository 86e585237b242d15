#pragma once

#include "platform/math/Vector.h"

#include <vector>

/// How a path runs between its points.
enum class PathShape { Straight, Smooth };

/// A way through points, to be walked at an even speed.
class Path {
public:
    /// `points` is not empty. A smooth path is a Catmull-Rom spline through them.
    Path(std::vector<Vector3> points, PathShape shape);

    /// The point after the share `t` of the length, stopping at both ends.
    Vector3 At(float t) const;

private:
    std::vector<Vector3> _points;
    /// The length up to each point.
    std::vector<float> _distances;
};
