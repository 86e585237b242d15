#pragma once

#include "platform/mesh/Mesh.h"
#include "platform/mesh/Picture.h"

namespace models {

/// Draws `mesh`, moved by `pose` and seen along +z, as large as fits a clear square picture. `texture` may be null.
/// Needs no graphics context.
Picture DrawPortrait(Mesh mesh, const Picture* texture, const Matrix4& pose, int pixels);

} // namespace models
