#pragma once

#include "Step.h"
#include "platform/mesh/Mesh.h"

namespace models {

/// Changes `mesh` as `step` says. Returns false, and does nothing, when the step is no modifier.
bool Modify(Mesh& mesh, const Step& step);

} // namespace models
