// Changes to a mesh under construction, which has no submeshes or bounds yet. Each keeps a closed mesh closed.
#pragma once

#include "platform/mesh/Mesh.h"

#include <functional>

namespace models {

void Append(Mesh& mesh, const Mesh& more);

/// The mesh's loose pieces: those that share no place with each other. Each holds the vertices that it uses.
std::vector<Mesh> Pieces(const Mesh& mesh);

/// Adds a triangle, unless two of its corners are in one place.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c);

/// Adds a sheet of `columns` by `rows` squares, which faces along cross(rising column, rising row).
void AddGrid(Mesh& mesh, int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

/// Moves the mesh; a mirroring `matrix` does not turn it inside out.
void Transform(Mesh& mesh, const Matrix4& matrix);

/// Moves every vertex by a smooth function, and turns its normal with the surface.
void Deform(Mesh& mesh, const std::function<Vector3(Vector3)>& move);

/// Halves edges, the longest first, until `isTooLong` holds for none. Throws when that takes absurdly many.
void Refine(Mesh& mesh, const std::function<bool(Vector3 from, Vector3 to)>& isTooLong);

/// Gives each triangle corners of its own, with the triangle's normal.
void Facet(Mesh& mesh);

/// Moves and stretches the mesh until it just fills a box of `size` around the origin.
void Fit(Mesh& mesh, Vector3 size);

} // namespace models
