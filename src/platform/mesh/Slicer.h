// Cuts closed meshes. What comes out is closed too: every opening is capped, holes and several loops included.
#pragma once

#include "platform/math/Ray.h"
#include "platform/mesh/Mesh.h"

#include <functional>
#include <optional>

/// The two halves of a sliced mesh. Each keeps the mesh's submeshes and has one more, the last, for its cut face.
struct SlicedHulls {
    /// The half that the plane's normal points to.
    Mesh upper;
    Mesh lower;
};

/// Cuts `mesh`, which `localToWorld` places, by a plane in the world. The hulls are in the mesh's own space. Nothing
/// when the plane misses the mesh or only touches it.
std::optional<SlicedHulls> Slice(const Mesh& mesh, const Plane& plane, const Matrix4& localToWorld = Matrix4(1));

/// A surface to cut along. It may be curved, where the mesh is fine enough to follow it.
struct Blade {
    /// Positive on the side to keep, negative on the other.
    std::function<float(Vector3)> distance;
    /// Unrolls the surface onto a plane, such that cross(x, y) points away from the side to keep.
    std::function<Vector2(Vector3)> unroll;
    /// The vertex of the cut face at a position.
    std::function<Vertex(Vector3)> faceVertex;
};

/// The part of `mesh` that `blade` keeps, with the cut face as one more submesh.
Mesh Cut(const Mesh& mesh, const Blade& blade);
