#include "platform/render/EdgeAreas.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace {
using Area = Damage::Area;

/// Edge smoothing blends a pixel with others up to a few pixels off along an edge, so each area reaches this much
/// beyond the mesh.
constexpr int Reach = 6;
/// In pixels: the cells of the grid that the areas are marked on.
constexpr int Cell = 16;
/// Beyond this share of the view, smoothing the areas costs about what smoothing it whole does.
constexpr float MostShare = 0.7f;

Vector3 Unprojected(const Matrix4& fromClip, Vector2 corner, float depth) {
    const Vector4 point = fromClip * Vector4(corner, depth, 1);
    return Vector3(point) / point.w;
}

Vector3 Corner(const Bounds& bounds, int corner) {
    return {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
            corner & 4 ? bounds.max.z : bounds.min.z};
}

/// Gathers the pixels that what lies between points of the world may cover.
class Covering {
public:
    explicit Covering(const CameraPass& pass) : _pass(pass) {}

    /// Returns false when the point is behind the eye, and so the whole view may be covered.
    bool Add(Vector3 point) {
        const Vector4 clip = _pass.toClip * Vector4(point, 1);
        if (clip.w <= 0)
            return false;
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(_pass.size);
        _low = glm::min(_low, pixel);
        _high = glm::max(_high, pixel);
        return true;
    }

    /// Adds what was covered since the last time, if any of it is in view.
    void Close(std::vector<Area>& areas) {
        const Vector2Int min = glm::max(Vector2Int(glm::floor(_low)) - Reach, 0),
                         max = glm::min(Vector2Int(glm::ceil(_high)) + Reach, _pass.size);
        if (glm::all(glm::lessThan(min, max)))
            areas.push_back({min, max});
        _low = Vector2(std::numeric_limits<float>::max());
        _high = Vector2(std::numeric_limits<float>::lowest());
    }

private:
    const CameraPass& _pass;
    Vector2 _low{std::numeric_limits<float>::max()}, _high{std::numeric_limits<float>::lowest()};
};

/// Whether the triangles of `mesh` cover one side of its bounds wholly, as those of a box do: the side across `axis`,
/// at the bounds' largest value or their smallest. It is looked for only in a small mesh.
bool CoversSide(const Mesh& mesh, int axis, bool high) {
    constexpr size_t MostTriangles = 64;
    if (mesh.triangleCount() > MostTriangles)
        return false;
    const float plane = high ? mesh.bounds.max[axis] : mesh.bounds.min[axis];
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    double covered = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        if (a[axis] == plane && b[axis] == plane && c[axis] == plane)
            covered += 0.5 * std::abs((b[u] - a[u]) * (c[v] - a[v]) - (c[u] - a[u]) * (b[v] - a[v]));
    }
    const Vector3 size = mesh.bounds.size();
    const double side = static_cast<double>(size[u]) * size[v];
    return side > 0 && std::abs(covered - side) <= 1e-4 * side;
}

Matrix4 Affine(const glm::mat4x3& place) {
    return {Vector4(place[0], 0), Vector4(place[1], 0), Vector4(place[2], 0), Vector4(place[3], 1)};
}

/// A plane in the world, as its normal and its distance from the origin along it.
struct Surface {
    Vector3 normal;
    float distance;

    float Above(Vector3 point) const { return glm::dot(normal, point) - distance; }
};

/// The plane of a flat side of `draw` at `place` when the view sees nothing of it but the inside of that side,
/// wherever it looks, and is itself above it.
std::optional<Surface> FillsView(const CameraPass& pass, const MeshDraw& draw, const glm::mat4x3& place) {
    const Mesh& mesh = *draw.mesh;
    if (draw.material.transparent || draw.firstIndex != 0 || draw.indexCount != mesh.indices.size())
        return std::nullopt;
    const Matrix4 toLocal = glm::inverse(Affine(place)), fromClip = toLocal * glm::inverse(pass.toClip);
    const Bounds& bounds = mesh.bounds;
    for (int axis = 0; axis < 3; ++axis)
        for (const bool high : {false, true}) {
            const float plane = high ? bounds.max[axis] : bounds.min[axis], outwards = high ? 1.0f : -1.0f;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            // The view's near corners lie above the side and its far ones below, and the edges of the view cross it
            // inside it. The side is flat and the view a convex box, so then all of the view crosses it inside.
            const auto crossesInside = [&](Vector2 corner) {
                const Vector3 near = Unprojected(fromClip, corner, -1), far = Unprojected(fromClip, corner, 1);
                const float nearAbove = (near[axis] - plane) * outwards, farAbove = (far[axis] - plane) * outwards;
                if (nearAbove <= 0 || farAbove >= 0)
                    return false;
                const Vector3 at = near + (far - near) * (nearAbove / (nearAbove - farAbove));
                return at[u] >= bounds.min[u] && at[u] <= bounds.max[u] && at[v] >= bounds.min[v] &&
                       at[v] <= bounds.max[v];
            };
            if (!std::ranges::all_of(std::array{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)},
                                     crossesInside) ||
                !CoversSide(mesh, axis, high))
                continue;
            // In the world, its normal is that of the inverse's transpose.
            Vector3 normal(0), point = bounds.center();
            normal[axis] = outwards;
            point[axis] = plane;
            normal = glm::normalize(Vector3(glm::transpose(toLocal) * Vector4(normal, 0)));
            return Surface{normal, glm::dot(normal, place * Vector4(point, 1))};
        }
    return std::nullopt;
}

/// Whether a box of `bounds` at `place` lies wholly beneath `plane`.
bool Beneath(const Surface& plane, const Bounds& bounds, const glm::mat4x3& place) {
    for (int corner = 0; corner < 8; ++corner)
        if (plane.Above(place * Vector4(Corner(bounds, corner), 1)) > 0)
            return false;
    return true;
}
} // namespace

Damage EdgeAreas(const CameraPass& pass) {
    // The ground that fills the view hides all beneath it, and shows no edge itself.
    std::optional<Surface> filled;
    const MeshDraw* ground = nullptr;
    uint32_t groundInstance = 0;
    for (const auto& draw : pass.draws)
        if (const auto* mesh = std::get_if<MeshDraw>(&draw); mesh && mesh->material.shading == Shading::Ground)
            for (uint32_t i = mesh->firstInstance; !filled && i < mesh->firstInstance + mesh->instanceCount; ++i)
                if ((filled = FillsView(pass, *mesh, pass.instances[i].place))) {
                    ground = mesh;
                    groundInstance = i;
                }
    if (!filled)
        return Damage::Whole();
    std::vector<Area> areas;
    Covering covering(pass);
    for (const auto& draw : pass.draws) {
        if (const auto* quads = std::get_if<QuadDraw>(&draw)) {
            for (const QuadList::Batch& batch : pass.quads.batches().subspan(quads->firstBatch, quads->batchCount))
                for (const QuadList::Item& item : pass.quads.items().subspan(batch.first, batch.count))
                    for (const Quad::Corner& corner : item.quad.corners)
                        if (!covering.Add(Vector3(quads->place * Vector4(corner.position, 0, 1))))
                            return Damage::Whole();
            covering.Close(areas);
            continue;
        }
        const MeshDraw& mesh = std::get<MeshDraw>(draw);
        for (uint32_t i = mesh.firstInstance; i < mesh.firstInstance + mesh.instanceCount; ++i) {
            const glm::mat4x3& place = pass.instances[i].place;
            if ((&mesh == ground && i == groundInstance) || Beneath(*filled, mesh.mesh->bounds, place))
                continue;
            for (int corner = 0; corner < 8; ++corner)
                if (!covering.Add(place * Vector4(Corner(mesh.mesh->bounds, corner), 1)))
                    return Damage::Whole();
            covering.Close(areas);
        }
    }
    // Each pixel costs as much as any other and each area a little more, so they are marked on a grid and not joined.
    areas = Damage::Coarsened(areas, Cell, pass.size);
    int64_t covered = 0;
    for (const Area& area : areas)
        covered += area.size();
    if (static_cast<float>(covered) > MostShare * static_cast<float>(int64_t{pass.size.x} * pass.size.y))
        return Damage::Whole();
    return {.whole = false, .areas = std::move(areas)};
}
