/*
 * Rays are tested against the mesh's triangles one by one, while the simulation gets a convex hull
 * of a few of its points. Without a mesh no ray hits, and the solid is a single point with its
 * margin.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Bullet.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/ScriptFields.h"

#include <glm/gtx/intersect.hpp>

REGISTER_SCRIPT(MeshCollider);

namespace {

/// The mesh's farthest points in a spread of directions: a few dozen stand in for thousands of vertices.
std::vector<Vector3> OutermostPoints(const Mesh& mesh) {
    constexpr int Spread = 2, Side = 2 * Spread + 1;
    // The lower limit keeps a flat mesh from dividing by zero below.
    const Vector3 size = glm::max(mesh.bounds.size(), SolidMargin);
    std::vector<Vector3> points;
    for (int i = 0; i < Side * Side * Side; ++i) {
        // Reads `i` as three digits in base 5, each moved to -2 to 2: 7 gives (2, 1, 0), so (0,
        // -1, -2). Dividing by the size spreads the directions evenly over long or thin meshes
        // too.
        const Vector3 direction = Vector3(Vector3Int(i, i / Side, i / Side / Side) % Side - Spread) / size;
        const auto reach = [&](const Vertex& vertex) { return glm::dot(vertex.position, direction); };
        // Needs at least one vertex, which `MakeSolid` checks before it calls.
        const Vector3 point = std::ranges::max_element(mesh.vertices, {}, reach)->position;
        // In the zero direction all vertices reach equally far, so the one found need not be an
        // outer one.
        if (direction != Vector3(0) && std::ranges::find(points, point) == points.end())
            points.push_back(point);
    }
    return points;
}

} // namespace

void MeshCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    BIND(_mesh);
}

void MeshCollider::OnCreated() {
    if (const Handle<MeshFilter> filter = gameObject().Get<MeshFilter>(); !_mesh && filter)
        _mesh = filter->mesh();
}

std::optional<float> MeshCollider::RaycastLocal(Vector3 origin, Vector3 direction) const {
    std::optional<float> nearest;
    for (size_t i = 0; _mesh && i < _mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return _mesh->vertices[_mesh->indices[i + n]].position; };
        const Vector3 a = corner(0), b = corner(1), c = corner(2);
        Vector2 weights;
        float distance = 0;
        // Only triangles whose front faces the ray count, and only those not behind its origin.
        if (glm::dot(glm::cross(b - a, c - a), direction) < 0 &&
            glm::intersectRayTriangle(origin, direction, a, b, c, weights, distance) && distance >= 0)
            nearest = std::min(distance, nearest.value_or(distance));
    }
    return nearest;
}

std::shared_ptr<btConvexShape> MeshCollider::MakeSolid(Vector3 scale) const {
    auto hull = std::shared_ptr<btConvexHullShape>(new btConvexHullShape());
    hull->setMargin(SolidMargin);
    // The body stands at `center()`, so the points are taken relative to the centre of the bounds
    // before they are scaled.
    for (const Vector3 point : _mesh && !_mesh->vertices.empty() ? OutermostPoints(*_mesh) : std::vector{Vector3(0)})
        hull->addPoint(ToBullet((point - localBounds().center()) * scale));
    return hull;
}
