/*
 * Cuts a mesh along a blade and closes the opening. Each vertex first gets its distance from the
 * blade; triangles are then clipped one by one, and every clipped one leaves an open edge. Those
 * edges are chained into outlines, flattened by the blade's unroll and triangulated as a last
 * submesh. The chaining compares positions exactly, so neighbouring triangles must compute the
 * same crossing to the last bit. Slicing by a plane is two such cuts, the second with the normal
 * reversed.
 */
#include "platform/mesh/Slicer.h"

#include "platform/mesh/Triangulation.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

/// A vertex this near to the blade lies on it, which saves slivers.
constexpr float OnBlade = 1e-5f;

// Exact comparison without a tolerance: two ends meet only when their coordinates are equal.
struct PositionOrder {
    bool operator()(Vector3 a, Vector3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

/// Clips triangle after triangle, noting the edges left open, then chains those into loops and caps them.
class MeshCutter {
public:
    MeshCutter(const Mesh& mesh, const Blade& blade) : _mesh(mesh), _blade(blade) {
        for (const Vertex& vertex : mesh.vertices) {
            const float distance = blade.distance(vertex.position);
            // Snapping to exactly 0 lets the later steps test for the blade with == and > alone.
            // Such a vertex counts as dropped.
            _distances.push_back(std::abs(distance) <= OnBlade ? 0 : distance);
            // The 0 only fills the slot, as Clip looks up kept vertices alone.
            _keptAs.push_back(distance > OnBlade ? Add(vertex) : 0);
        }
    }

    // Moves the hull out, so a cutter runs once. Submeshes are clipped in order, which keeps their
    // numbers, and the cap comes after them.
    Mesh Run() && {
        for (const Submesh& submesh : _mesh.submeshes) {
            const size_t first = _hull.indices.size();
            for (uint32_t i = 0; i < submesh.indexCount; i += 3)
                Clip(&_mesh.indices[submesh.firstIndex + i]);
            EndSubmesh(first);
        }
        Cap();
        _hull.Finish();
        return std::move(_hull);
    }

private:
    bool IsKept(uint32_t vertex) const { return _distances[vertex] > 0; }
    Vector3 PositionOf(uint32_t hullVertex) const { return _hull.vertices[hullVertex].position; }

    uint32_t Add(const Vertex& vertex) {
        _hull.vertices.push_back(vertex);
        return static_cast<uint32_t>(_hull.vertices.size() - 1);
    }

    void EndSubmesh(size_t first) {
        _hull.submeshes.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(_hull.indices.size() - first)});
    }

    /// Always measured from the kept end, so that the triangles on both sides of an edge get the very same position.
    uint32_t Crossing(uint32_t kept, uint32_t dropped) {
        const auto [entry, isNew] = _crossings.try_emplace({kept, dropped});
        if (isNew) {
            // The kept distance is above 0 and the other at most 0, so the divisor is positive: 3
            // and -1 give t = 0.75.
            const float t = _distances[kept] / (_distances[kept] - _distances[dropped]);
            const Vertex& far = _mesh.vertices[dropped];
            // A far end on the blade is taken as it is, because interpolating to it from different
            // kept corners could round differently and break the chain.
            entry->second = Add(_distances[dropped] == 0 ? far : _mesh.vertices[kept].Towards(far, t));
        }
        return entry->second;
    }

    // Walks round the triangle, collecting kept corners and crossings in order. One kept corner
    // gives three points and one triangle; two give four points and a fan of two.
    void Clip(const uint32_t* triangle) {
        uint32_t corners[4]{}, count = 0;
        Vector3 leaves, returns;
        for (int i = 0; i < 3; ++i) {
            const uint32_t from = triangle[i], to = triangle[(i + 1) % 3];
            if (IsKept(from))
                corners[count++] = _keptAs[from];
            if (IsKept(from) && !IsKept(to))
                leaves = PositionOf(corners[count++] = Crossing(from, to));
            if (!IsKept(from) && IsKept(to))
                returns = PositionOf(corners[count++] = Crossing(to, from));
        }
        for (uint32_t i = 2; i < count; ++i)
            _hull.indices.insert(_hull.indices.end(), {corners[0], corners[i - 1], corners[i]});
        // The clipped triangle runs along the blade from leaves to returns, so the cap across that
        // edge runs back. Where two corners are kept and the third lies on the blade, both are
        // that corner and nothing opens.
        if (leaves != returns)
            _openEdges.emplace(returns, leaves);
    }

    // Follows each edge to one that starts where it ends, until the loop is back at its start or
    // no edge goes on. Vertices are added in the same order as outline points, so a triangulation
    // index needs only firstVertex added to it.
    void Cap() {
        const auto firstVertex = static_cast<uint32_t>(_hull.vertices.size());
        std::vector<Outline> outlines;
        while (!_openEdges.empty()) {
            Outline& outline = outlines.emplace_back();
            const Vector3 start = _openEdges.begin()->first;
            for (auto edge = _openEdges.begin(); edge != _openEdges.end();) {
                const auto [from, to] = *edge;
                _openEdges.erase(edge);
                outline.push_back(_blade.unroll(from));
                Add(_blade.faceVertex(from));
                edge = to == start ? _openEdges.end() : _openEdges.find(to);
            }
        }
        const size_t first = _hull.indices.size();
        for (const uint32_t index : Triangulate(outlines))
            _hull.indices.push_back(firstVertex + index);
        // Also runs when nothing was open, so the cut face is the last submesh even if empty.
        EndSubmesh(first);
    }

    // Mesh and blade are held by reference and must outlive the cutter.
    const Mesh& _mesh;
    const Blade& _blade;
    Mesh _hull;
    std::vector<float> _distances;
    std::vector<uint32_t> _keptAs;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> _crossings;
    /// Each in the direction in which the cut face runs along it.
    std::multimap<Vector3, Vector3, PositionOrder> _openEdges;
};

/// Keeps the side that the plane's normal points to. The cut face shows its texture once a unit.
Blade FlatBlade(const Plane& plane) {
    const Vector3 outwards = -plane.normal;
    // The helper axis changes when the normal comes near z, as the cross product of nearly
    // parallel vectors is too short to normalize well. Taking y from cross(outwards, x) makes
    // cross(x, y) equal outwards, as unroll requires.
    const Vector3 x = glm::normalize(glm::cross(std::abs(outwards.z) < 0.9f ? Axis::Forward : Axis::Up, outwards));
    const Vector3 y = glm::cross(outwards, x);
    const auto unroll = [=](Vector3 position) { return Vector2(glm::dot(position, x), glm::dot(position, y)); };
    return {[=](Vector3 position) { return plane.SignedDistance(position); }, unroll,
            [=](Vector3 position) {
                return Vertex{position, outwards, unroll(position) + 0.5f};
            }};
}

} // namespace

std::optional<SlicedHulls> Slice(const Mesh& mesh, const Plane& plane, const Matrix4& localToWorld) {
    // The point goes through the inverse, but the normal is multiplied from the left, which
    // applies the transpose and keeps it perpendicular under uneven scale: with x scaled by 2, (1,
    // 1, 0) becomes (2, 1, 0) before it is normalized. Unit length keeps distances, and so
    // OnBlade, in mesh units.
    const Plane upwards{Vector3(glm::inverse(localToWorld) * Vector4(plane.point, 1)),
                        Normalized(plane.normal * glm::mat3(localToWorld))};
    const Plane downwards{upwards.point, -upwards.normal};
    const auto reaches = [&](const Plane& side) {
        return std::ranges::any_of(
            mesh.vertices, [&](const Vertex& vertex) { return side.SignedDistance(vertex.position) > OnBlade; });
    };
    if (!reaches(upwards) || !reaches(downwards))
        return std::nullopt;
    return SlicedHulls{Cut(mesh, FlatBlade(upwards)), Cut(mesh, FlatBlade(downwards))};
}

Mesh Cut(const Mesh& mesh, const Blade& blade) {
    return MeshCutter(mesh, blade).Run();
}
