#pragma once

#include "Step.h"
#include "platform/mesh/Triangulation.h"

namespace models {

/// Whether `step` is a circle, a rect, a polygon, a blob or a line.
bool IsOutline(const Step& step);

/// The anticlockwise outline of such a step, before its placement. `fineness` multiplies the number of points.
Outline BuildOutline(const Step& step, int fineness = 1);

/// `outline` moved by `placement`; it keeps its direction, mirrored or not.
Outline Placed(Outline outline, const Matrix4& placement);

} // namespace models
