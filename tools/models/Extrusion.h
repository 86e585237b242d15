#pragma once

#include "Step.h"
#include "platform/mesh/Mesh.h"

namespace models {

/// Whether `step` is an outline, a `hole`, or a group that holds only such steps.
bool IsFlat(const Step& step);

/// Gives the flat steps under `step` depth along z, with bevelled edges and, if asked, swelling faces.
Mesh BuildExtrusion(const Step& step);

} // namespace models
