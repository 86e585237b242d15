// The solids that are given by a few numbers. Each is closed and centred on the origin; round ones stand along y.
#pragma once

#include "Step.h"
#include "platform/mesh/Mesh.h"

namespace models {

Mesh BuildBox(const Step& step);
Mesh BuildSphere(const Step& step);
Mesh BuildCylinder(const Step& step);
Mesh BuildTorus(const Step& step);
Mesh BuildLathe(const Step& step);
Mesh BuildTube(const Step& step);

} // namespace models
