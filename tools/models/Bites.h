#pragma once

#include "platform/mesh/Mesh.h"

#include <array>

namespace models {

/// `whole`, which fills the unit cube, after one bite and after two. The bites go through along z, in the same places
/// for every mesh, so that a stack looks bitten as one. What they lay open looks like `inside`.
std::array<Mesh, 2> Bitten(const Mesh& whole, const Vertex& inside);

} // namespace models
